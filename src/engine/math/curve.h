#pragma once

#include <vector>

#include "engine/math/vec.h"

namespace engine {

// A value over time, as cubic pieces between keys. A curve without keys is 0 everywhere.
class Curve {
 public:
  // Tangents are slopes, in value per unit of time. An infinite one holds the value until the next
  // key.
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  // What the curve does before its first key and after its last.
  enum class Wrap { Clamp, Loop, PingPong };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  // Points are (time, value). A smooth curve never overshoots its points.
  static Curve Smooth(const std::vector<Vec2>& points);
  static Curve Linear(const std::vector<Vec2>& points);
  // Starts and ends flat.
  static Curve EaseInOut(Vec2 from, Vec2 to);
  static Curve Constant(float value);

  float Evaluate(float time) const;
  // Replaces a key of the same time.
  void AddKey(Key key);

  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  float startTime() const { return empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return empty() ? 0.0f : keys_.back().time; }

  Wrap wrap = Wrap::Clamp;

 private:
  float Wrapped(float time) const;

  std::vector<Key> keys_;
};

// Points on Bezier curves, for t from 0 to 1.
constexpr Vec3 Bezier(Vec3 from, Vec3 control, Vec3 to, float t) {
  return LerpUnclamped(LerpUnclamped(from, control, t), LerpUnclamped(control, to, t), t);
}

constexpr Vec3 Bezier(Vec3 from, Vec3 control1, Vec3 control2, Vec3 to, float t) {
  return LerpUnclamped(Bezier(from, control1, control2, t), Bezier(control1, control2, to, t), t);
}

// A point on the smooth piece from `from` to `to` of a line that also passes `before` and `after`.
constexpr Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  return Bezier(from, from + (to - before) / 6.0f, to - (after - from) / 6.0f, to, t);
}

}  // namespace engine
