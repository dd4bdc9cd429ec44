/*
 * Turns 128 bits of state into numbers, points and rotations, and derives the seeds of new sources
 * from one seed for the whole run. Floats and integers all come from NextBits, and the shapes from
 * those, so an extra draw shifts whatever is drawn next from that source. The run's state sits in
 * one static, built at first use.
 */
#include "engine/math/random.h"

#include <atomic>
#include <random>

namespace engine {

namespace {

constexpr uint64_t kSeedStride = 0x9E3779B97F4A7C15;

// Spreads the bits, so that neighbouring seeds give unrelated streams.
uint64_t Scramble(uint64_t value) {
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
  return value ^ (value >> 31);
}

uint64_t FreshSeed() {
  std::random_device device;
  return static_cast<uint64_t>(device()) << 32 | device();
}

struct RunState {
  std::atomic<uint64_t> seed = FreshSeed();
  std::atomic<uint64_t> sourcesMade = 0;
  // Has to follow `seed`, which initialises it. A default-constructed source would call Run()
  // again while its static is still being built.
  RandomSource shared{seed};
};

RunState& Run() {
  static RunState state;
  return state;
}

}  // namespace

RandomSource::RandomSource() : RandomSource(Scramble(Run().seed) ^ Scramble(++Run().sourcesMade)) {}

void RandomSource::Seed(uint64_t seed) {
  // Scramble gives zero for one input only, so the state cannot be all zeros.
  const uint64_t first = Scramble(seed + kSeedStride);
  const uint64_t second = Scramble(seed + 2 * kSeedStride);
  state_[0] = static_cast<uint32_t>(first);
  state_[1] = static_cast<uint32_t>(first >> 32);
  state_[2] = static_cast<uint32_t>(second);
  state_[3] = static_cast<uint32_t>(second >> 32);
}

uint32_t RandomSource::NextBits() {
  auto& [x, y, z, w] = state_;
  const uint32_t mixed = x ^ (x << 11);
  x = y;
  y = z;
  z = w;
  w ^= (w >> 19) ^ mixed ^ (mixed >> 8);
  return w;
}

int RandomSource::Next() { return IntRange(0, INT32_MAX); }

// Dividing by 2^32 keeps even the largest draw below 1; Value divides by 2^32 - 1 and can reach
// it.
double RandomSource::NextDouble() { return NextBits() / (static_cast<double>(UINT32_MAX) + 1.0); }

float RandomSource::Value() {
  return static_cast<float>(NextBits() / static_cast<double>(UINT32_MAX));
}

int RandomSource::IntRange(int from, int to) {
  // In 64 bits, because `to - from` can overflow an int. From 5 to 8 the span is 3; a draw of 0.99
  // gives 2.97, cut to 2, so the result is 7.
  const int64_t span = static_cast<int64_t>(to) - from;
  return static_cast<int>(from + math::ToLong(NextDouble() * static_cast<double>(span)));
}

Vec2 RandomSource::InsideUnitCircle() {
  const float angle = Range(0.0f, math::kTwoPi);
  // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, and that disc
  // holds a quarter of the whole.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, math::kTwoPi);
  return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1.0f - z * z), z};
}

Vec3 RandomSource::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Quat RandomSource::Rotation() {
  const Quat aim = Quat::LookRotation(OnUnitSphere());
  return aim * Quat::Euler(0, 0, Range(0.0f, 360.0f));
}

void Random::Seed(uint64_t seed) {
  Run().seed = seed;
  Run().sourcesMade = 0;
  Run().shared.Seed(seed);
}

uint64_t Random::seed() { return Run().seed; }

// Leaves the count of sources alone, so asking twice for one name gives the same stream from its
// start.
RandomSource Random::Stream(std::string_view name) {
  uint64_t mixed = Scramble(seed() + kSeedStride);
  for (const char letter : name) mixed = Scramble(mixed + static_cast<unsigned char>(letter));
  return RandomSource(mixed);
}

RandomSource& Random::source() { return Run().shared; }

}  // namespace engine
