/*
 * Moves, turns and measures vectors. Most of the Vec2 functions lift their arguments to z = 0,
 * call the Vec3 version and drop z again, so a change to the Vec3 code reaches both. Slerp and
 * RotateTowards share Swing, and handle zero vectors first because those have no direction to
 * turn.
 */
#include "engine/math/vec.h"

#include "engine/core/format.h"
#include "engine/math/quat.h"

namespace engine {

namespace {

constexpr float kShortestSmoothTime = 1e-4f;

// Turns `from` by `degrees` in the plane that it shares with `to`, and gives it a new length.
Vec3 Swing(Vec3 from, Vec3 to, float degrees, float length) {
  // Normalizing the inputs first makes the zero test depend on the angle and not on the lengths.
  // Parallel and opposite vectors have no cross product, so any axis at right angles has to serve.
  Vec3 axis = Cross(from.normalized(), to.normalized()).normalized();
  if (axis == Vec3::Zero()) axis = Perpendicular(from);
  return Quat::AngleAxis(degrees, axis) * from.normalized() * length;
}

}  // namespace

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (from == Vec3::Zero() || to == Vec3::Zero()) return Lerp(from, to, t);
  return Swing(from, to, Angle(from, to) * math::Clamp01(t),
               math::Lerp(from.length(), to.length(), t));
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthStep) {
  if (current == Vec3::Zero() || target == Vec3::Zero()) {
    return MoveTowards(current, target, maxLengthStep);
  }
  // The limit comes in radians, while Angle and Swing use degrees. Taking the smaller angle stops
  // the turn at the target's direction.
  return Swing(current, target, math::Min(Angle(current, target), maxRadians * math::kRadToDeg),
               math::MoveTowards(current.length(), target.length(), maxLengthStep));
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  return MoveTowards(Vec3(current), Vec3(target), maxStep).xy();
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = Distance(current, target);
  // Returning the target itself lets the motion end exactly there. The zero test prevents a
  // division by zero when maxStep is negative.
  if (distance <= maxStep || distance == 0.0f) return target;
  return current + (target - current) * (maxStep / distance);
}

Vec2 ClampLength(Vec2 v, float maxLength) { return ClampLength(Vec3(v), maxLength).xy(); }

Vec3 ClampLength(Vec3 v, float maxLength) {
  // The test also lets an infinite limit through unchanged, as SmoothDamp's default maxSpeed
  // needs; a zero vector times infinity would be NaN.
  return v.length() > maxLength ? v.normalized() * maxLength : v;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  Vec3 spaceVelocity(velocity);
  const Vec3 next =
      SmoothDamp(Vec3(current), Vec3(target), spaceVelocity, smoothTime, deltaTime, maxSpeed);
  velocity = spaceVelocity.xy();
  return next.xy();
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  if (deltaTime <= 0.0f) return current;
  smoothTime = math::Max(smoothTime, kShortestSmoothTime);

  // The exact step of a critically damped spring.
  const float stiffness = 2.0f / smoothTime;
  const float decay = std::exp(-stiffness * deltaTime);
  // Limits speed by pulling the spring's rest point closer. With maxSpeed 10 and smoothTime 0.5, a
  // target 100 away acts as if it were 5 away.
  const Vec3 stretch = ClampLength(current - target, maxSpeed * smoothTime);
  const Vec3 drift = (velocity + stretch * stiffness) * deltaTime;
  const Vec3 next = current - stretch + (stretch + drift) * decay;
  velocity = (velocity - drift * stiffness) * decay;

  // A positive product means that the step went past the target: from 0 to 10, a step to 10.2
  // gives 10 * 0.2. The result then stops at the target.
  if (Dot(target - current, next - target) <= 0.0f) return next;
  velocity = Vec3::Zero();
  return target;
}

float Angle(Vec2 from, Vec2 to) { return Angle(Vec3(from), Vec3(to)); }

float Angle(Vec3 from, Vec3 to) {
  if (from.sqrLength() == 0.0f || to.sqrLength() == 0.0f) return 0.0f;
  // Unlike an arc cosine, this stays exact for the tiny angles of aiming.
  return std::atan2(Cross(from, to).length(), Dot(from, to)) * math::kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * math::Sign(Cross(from, to)); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * math::Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 direction = onto.normalized();
  return direction * Dot(v, direction);
}

Vec3 Perpendicular(Vec3 v) {
  const Vec3 level = ProjectOnPlane(Vec3::Up(), v);
  // Within about 6 degrees of vertical, too little of Up is left to give a steady direction, so
  // Right takes over.
  return (level.sqrLength() > 0.01f ? level : ProjectOnPlane(Vec3::Right(), v)).normalized();
}

std::string ToString(Vec2 v) { return Format("({0:F2}, {1:F2})", v.x, v.y); }
std::string ToString(Vec3 v) { return Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }
std::string ToString(Vec4 v) {
  return Format("({0:F2}, {1:F2}, {2:F2}, {3:F2})", v.x, v.y, v.z, v.w);
}

}  // namespace engine
