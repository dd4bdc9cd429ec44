/*
 * Defines the vectors of two, three and four floats and the arithmetic on them. The operators
 * between two vectors do the work component by component, and the templates for scaling, negating
 * and compound assignment are built on them. Equality has a tolerance, and normalizing sends very
 * short vectors to exact zero, so other code can test for "no direction" by comparing with Zero().
 * Angles are in degrees unless a parameter's name says radians.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <string>

#include "engine/math/scalar.h"

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}
  // Explicit, so that `v + 1.0f` does not compile by quietly turning the number into a vector.
  constexpr explicit Vec2(float all) : x(all), y(all) {}

  static constexpr Vec2 Zero() { return {0, 0}; }
  static constexpr Vec2 One() { return {1, 1}; }
  static constexpr Vec2 Up() { return {0, 1}; }
  static constexpr Vec2 Down() { return {0, -1}; }
  static constexpr Vec2 Right() { return {1, 0}; }
  static constexpr Vec2 Left() { return {-1, 0}; }

  // Needs no square root, so it works in constant expressions and is the cheaper choice for
  // comparing lengths.
  constexpr float sqrLength() const { return x * x + y * y; }
  float length() const { return std::sqrt(sqrLength()); }
  // A zero vector stays zero.
  Vec2 normalized() const;

  constexpr Vec2 WithX(float value) const { return {value, y}; }
  constexpr Vec2 WithY(float value) const { return {x, value}; }
  // There is no range check: 0 gives x, and any other index gives y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
};

// A point or direction in left-handed space: x right, y up, z forward.
struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 xy, float z) : x(xy.x), y(xy.y), z(z) {}
  // Sets z to 0. Being explicit, it keeps a Vec2 from slipping into a function that takes a Vec3,
  // such as Project.
  constexpr explicit Vec3(Vec2 xy) : x(xy.x), y(xy.y) {}
  constexpr explicit Vec3(float all) : x(all), y(all), z(all) {}

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Down() { return {0, -1, 0}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr Vec3 Left() { return {-1, 0, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Back() { return {0, 0, -1}; }

  constexpr float sqrLength() const { return x * x + y * y + z * z; }
  float length() const { return std::sqrt(sqrLength()); }
  // A zero vector stays zero.
  Vec3 normalized() const;

  constexpr Vec2 xy() const { return {x, y}; }
  // The ground plane seen from above: the result's y holds z.
  constexpr Vec2 xz() const { return {x, z}; }
  constexpr Vec3 WithX(float value) const { return {value, y, z}; }
  constexpr Vec3 WithY(float value) const { return {x, value, z}; }
  constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
  // Indices other than 0 and 1 give z, so a loop over the axes must stop at 2 by itself.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

struct Vec4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vec4() = default;
  constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr Vec4(Vec3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}
  constexpr explicit Vec4(float all) : x(all), y(all), z(all), w(all) {}

  static constexpr Vec4 Zero() { return {0, 0, 0, 0}; }
  static constexpr Vec4 One() { return {1, 1, 1, 1}; }

  constexpr float sqrLength() const { return x * x + y * y + z * z + w * w; }
  float length() const { return std::sqrt(sqrLength()); }
  Vec4 normalized() const;

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 xyz() const { return {x, y, z}; }
  constexpr float& operator[](int axis) {
    return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w;
  }
  constexpr float operator[](int axis) const {
    return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w;
  }
};

// Accepts exactly these three types, which keeps the operator templates below away from other
// classes.
template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;
// A constraint is checked too late for operators: `2 * kEnumerator` would stop compiling.
template <class T>
using IfVector = std::enable_if_t<Vector<T>, int>;
// Keeps a parameter out of type deduction. In `a += {1, 0}` the type then comes from `a` alone,
// and the braces convert to it.
template <class T>
using Like = std::type_identity_t<T>;

// Multiplying and dividing two vectors works component by component.
// clang-format off
constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// Zero components in the divisor are not caught; they give infinity or NaN by the usual float
// rules.
constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 operator/(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
constexpr Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vec4 operator-(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vec4 operator*(Vec4 a, Vec4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
constexpr Vec4 operator/(Vec4 a, Vec4 b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }

// Spreads the number over all components and reuses the vector operator. `by` is a plain float, so
// `v * 2` converts the int.
template <class V, IfVector<V> = 0> constexpr V operator*(V v, float by) { return v * V(by); }
template <class V, IfVector<V> = 0> constexpr V operator*(float by, V v) { return v * V(by); }
template <class V, IfVector<V> = 0> constexpr V operator/(V v, float by) { return v / V(by); }
template <class V, IfVector<V> = 0> constexpr V operator-(V v) { return V() - v; }
template <class V, IfVector<V> = 0> constexpr V& operator+=(V& a, Like<V> b) { return a = a + b; }
template <class V, IfVector<V> = 0> constexpr V& operator-=(V& a, Like<V> b) { return a = a - b; }
// Both sides take part in deduction here. A number on the right fails to match V, which leaves it
// to the overload below.
template <class V, IfVector<V> = 0> constexpr V& operator*=(V& a, V b) { return a = a * b; }
template <class V, IfVector<V> = 0> constexpr V& operator*=(V& v, float by) { return v = v * by; }
template <class V, IfVector<V> = 0> constexpr V& operator/=(V& v, float by) { return v = v / by; }
// clang-format on

// Vectors are equal when they lie within math::kEpsilon of each other.
constexpr bool operator==(Vec2 a, Vec2 b) {
  // Compares squares to avoid the root. Such equality does not chain: 0 equals 0.8e-5 and that
  // equals 1.6e-5, yet 0 does not equal 1.6e-5, so it suits neither hashing nor sorting.
  return (a - b).sqrLength() < math::kEpsilon * math::kEpsilon;
}
constexpr bool operator==(Vec3 a, Vec3 b) {
  // From 128 upwards, neighbouring floats lie more than 1e-5 apart, so there the tolerance no
  // longer forgives a rounding error in a component.
  return (a - b).sqrLength() < math::kEpsilon * math::kEpsilon;
}
constexpr bool operator==(Vec4 a, Vec4 b) {
  return (a - b).sqrLength() < math::kEpsilon * math::kEpsilon;
}

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// The z that the 3D product would have. It is positive when `b` lies anticlockwise from `a`: Right
// and Up give 1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Swapping the arguments flips the result. Right and Up give (0, 0, 1), which is Forward.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2), the
// lowest corner of the box around both.
constexpr Vec2 Min(Vec2 a, Vec2 b) { return {math::Min(a.x, b.x), math::Min(a.y, b.y)}; }
constexpr Vec2 Max(Vec2 a, Vec2 b) { return {math::Max(a.x, b.x), math::Max(a.y, b.y)}; }
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {Min(a.xy(), b.xy()), math::Min(a.z, b.z)}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {Max(a.xy(), b.xy()), math::Max(a.z, b.z)}; }
constexpr Vec2 Abs(Vec2 v) { return Max(v, -v); }
constexpr Vec3 Abs(Vec3 v) { return Max(v, -v); }

inline float Distance(Vec2 a, Vec2 b) { return (a - b).length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).length(); }

// Values of `t` outside 0 to 1 go past the ends. At 1, rounding can leave the result slightly off
// `to`.
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
constexpr Vec4 LerpUnclamped(Vec4 from, Vec4 to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return LerpUnclamped(from, to, math::Clamp01(t));
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
  return LerpUnclamped(from, to, math::Clamp01(t));
}
constexpr Vec4 Lerp(Vec4 from, Vec4 to, float t) {
  return LerpUnclamped(from, to, math::Clamp01(t));
}

// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
// Turns and changes length by separate limits. `maxRadians` is in radians although Angle returns
// degrees.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthStep);

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
// Gives `target` itself once it is within `maxStep`, so callers can wait for arrival. A negative
// step moves away from it.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec2 ClampLength(Vec2 v, float maxLength);
// Shortens a vector that is too long and keeps its direction; others come back unchanged.
Vec3 ClampLength(Vec3 v, float maxLength);

// Follows `target` like a damped spring, without overshooting. The caller keeps `velocity` between
// calls.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = math::kInfinity);
// Both reads and writes `velocity`, so each moving thing needs its own, starting at zero for a
// start from rest. A `deltaTime` of zero or less changes nothing.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = math::kInfinity);

// Degrees from 0 to 180; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
// Positive anticlockwise.
float SignedAngle(Vec2 from, Vec2 to);
// Positive in the direction that Quat::AngleAxis turns about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Vec3 Project(Vec3 v, Vec3 onto);
// The normal may have any length, because Project normalizes it. A zero normal leaves `v` as it
// is.
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
// The normal must have length 1. (1, -1, 0) off (0, 1, 0) gives (1, 1, 0), but a normal of (0, 2,
// 0) would give (1, 7, 0).
constexpr Vec3 Reflect(Vec3 direction, Vec3 normal) {
  return direction - normal * (2.0f * Dot(direction, normal));
}
// Some unit vector at right angles to `v`.
Vec3 Perpendicular(Vec3 v);

// "(1.00, 2.00, 3.00)"
std::string ToString(Vec2 v);
std::string ToString(Vec3 v);
std::string ToString(Vec4 v);

// Defined down here because the division by a float is declared after the struct. Lengths up to
// kEpsilon give zero instead of a direction made of rounding noise.
inline Vec2 Vec2::normalized() const {
  const float size = length();
  return size > math::kEpsilon ? *this / size : Zero();
}

inline Vec3 Vec3::normalized() const {
  const float size = length();
  return size > math::kEpsilon ? *this / size : Zero();
}

inline Vec4 Vec4::normalized() const {
  const float size = length();
  return size > math::kEpsilon ? *this / size : Zero();
}

}  // namespace engine
