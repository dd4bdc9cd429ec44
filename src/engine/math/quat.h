#pragma once

#include <string>

#include "engine/math/vec.h"

namespace engine {

// A rotation. Angles are in degrees; Euler angles apply z, then x, then y, and a positive pitch
// looks down.
struct Quat {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quat() = default;
  constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quat Identity() { return {}; }
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
  static Quat AngleAxis(float degrees, Vec3 axis);
  // Points z along `forward`. A zero direction gives the identity.
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
  // The shortest turn from one direction to another.
  static Quat FromTo(Vec3 from, Vec3 to);
  // From three unit axes at right angles.
  static Quat FromAxes(Vec3 right, Vec3 up, Vec3 forward);

  // Each angle lies in [0, 360).
  Vec3 euler() const;
  constexpr Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;
  void ToAngleAxis(float& degrees, Vec3& axis) const;
};

// Applies `b` first, then `a`.
constexpr Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Quat& operator*=(Quat& a, Quat b) { return a = a * b; }

constexpr Vec3 operator*(Quat rotation, Vec3 v) {
  const Vec3 axis(rotation.x, rotation.y, rotation.z);
  const Vec3 twice = Cross(axis, v) * 2.0f;
  return v + twice * rotation.w + Cross(axis, twice);
}

constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Equal when less than about a sixth of a degree apart.
constexpr bool operator==(Quat a, Quat b) { return math::Abs(Dot(a, b)) > 1.0f - 1e-6f; }

// All blends take the short way round. Lerp is the cheaper one, Slerp the one with an even speed.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

std::string ToString(Quat q);

}  // namespace engine
