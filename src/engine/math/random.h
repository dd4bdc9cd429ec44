#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

// A repeatable stream of random numbers from a 128-bit xorshift generator. Not for secrets.
class RandomSource {
 public:
  // Takes the next seed that derives from the run's seed.
  RandomSource();
  // The same seed gives the same stream in every run.
  explicit RandomSource(uint64_t seed) { Seed(seed); }

  void Seed(uint64_t seed);

  uint32_t NextBits();
  // From 0 up to, but without, the largest int.
  int Next();
  // In [0, 1).
  double NextDouble();
  // In [0, 1].
  float Value();

  // Whole numbers exclude `to`, and an empty range gives `from`. If either end is a float, so is
  // the result, and `to` is included.
  template <class A, class B>
  auto Range(A from, B to) {
    if constexpr (std::floating_point<A> || std::floating_point<B>) {
      return math::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), Value());
    } else {
      return IntRange(static_cast<int>(from), static_cast<int>(to));
    }
  }

  // True with a probability from 0 to 1.
  bool Chance(float probability) { return NextDouble() < static_cast<double>(probability); }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

  // Throws std::out_of_range for an empty list.
  template <class List>
  typename List::value_type Pick(const List& list) {
    return list.at(static_cast<size_t>(Range(0, list.size())));
  }

  template <class List>
  void Shuffle(List& list) {
    for (size_t left = list.size(); left > 1; --left) {
      std::swap(list[left - 1], list[static_cast<size_t>(Range(0, left))]);
    }
  }

 private:
  int IntRange(int from, int to);

  uint32_t state_[4] = {};
};

// The game's shared source, for the main thread, and the run's seed, from which every other source
// derives.
class Random {
 public:
  // Sets the run's seed. Without it, each run draws a new one.
  static void Seed(uint64_t seed);
  static uint64_t seed();
  // A source of its own for effects and the like, so that their draws never shift the game's.
  static RandomSource Stream(std::string_view name);
  static RandomSource& source();

  template <class A, class B>
  static auto Range(A from, B to) {
    return source().Range(from, to);
  }
  static float Value() { return source().Value(); }
  static bool Chance(float probability) { return source().Chance(probability); }
  static Vec2 InsideUnitCircle() { return source().InsideUnitCircle(); }
  static Vec3 InsideUnitSphere() { return source().InsideUnitSphere(); }
  static Vec3 OnUnitSphere() { return source().OnUnitSphere(); }
  static Quat Rotation() { return source().Rotation(); }

  template <class List>
  static auto Pick(const List& list) {
    return source().Pick(list);
  }
  template <class List>
  static void Shuffle(List& list) {
    source().Shuffle(list);
  }
};

}  // namespace engine
