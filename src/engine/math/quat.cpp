/*
 * Makes rotations from angles, axes and directions, reads them back, and blends between them. Most
 * results pass through Normalized, which drops any common factor, so the formulas may leave their
 * vectors unscaled. A quaternion and its negative are the same rotation; the blends and Angle
 * allow for that by picking the sign that gives the shorter way. Angles are in degrees outside and
 * turned into radians, often halved, inside.
 */
#include "engine/math/quat.h"

#include "engine/core/format.h"

namespace engine {

namespace {

Vec4 Components(Quat q) { return {q.x, q.y, q.z, q.w}; }

Quat Normalized(Vec4 v) {
  const Vec4 unit = v.normalized();
  // Nothing to normalise means no rotation, so the result is still a valid one.
  return unit == Vec4::Zero() ? Quat() : Quat(unit.x, unit.y, unit.z, unit.w);
}

// Of the two spellings of `q`, the one nearer to `reference`.
Vec4 NearestSpelling(Quat q, Quat reference) {
  // Flips the sign when the two point apart. Without this a blend could take the long way round.
  return Components(q) * math::Sign(Dot(q, reference));
}

float WrappedDegrees(float radians) {
  // Rounding noise below zero must not read back as a full turn.
  constexpr float kNoiseDegrees = 1e-3f;
  const float degrees = radians * math::kRadToDeg;
  // -0.0005 reads as 0, while -90 reads as 270.
  return degrees <= 0.0f && degrees > -kNoiseDegrees ? 0.0f : math::Repeat(degrees, 360.0f);
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
  const Vec3 half = degrees * (math::kDegToRad * 0.5f);
  const Quat pitch(std::sin(half.x), 0, 0, std::cos(half.x));
  const Quat yaw(0, std::sin(half.y), 0, std::cos(half.y));
  const Quat roll(0, 0, std::sin(half.z), std::cos(half.z));
  return yaw * pitch * roll;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = axis.normalized();
  if (unit == Vec3::Zero()) return {};
  // A quaternion holds half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
  const float half = degrees * math::kDegToRad * 0.5f;
  const Vec3 v = unit * std::sin(half);
  return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  forward = forward.normalized();
  if (forward == Vec3::Zero()) return {};
  const Vec3 right = Cross(up.normalized(), forward).normalized();
  // `up` is no help when it is zero or runs along `forward`, so the shortest turn decides the
  // roll.
  if (right == Vec3::Zero()) return FromTo(Vec3::Forward(), forward);
  // Up is worked out anew, since the one passed in need not be at a right angle to `forward`.
  return FromAxes(right, Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
  const Vec3 axis = Cross(from.normalized(), to.normalized()).normalized();
  // Equal and opposite directions have no cross product. For opposite ones any axis at a right
  // angle serves for the half turn, and for equal ones the angle is 0.
  return AngleAxis(Angle(from, to), axis == Vec3::Zero() ? Perpendicular(from) : axis);
}

Quat Quat::FromAxes(Vec3 right, Vec3 up, Vec3 forward) {
  // Each form is the same rotation, scaled by one of its components; the largest is the most exact.
  const float trace = right.x + up.y + forward.z;
  if (trace > 0.0f) {
    // Here 1 + trace is 4w², and the other three are 4w times x, y and z, so normalising leaves
    // the quaternion. The identity has trace 3 and gives (0, 0, 0, 4), thus w = 1.
    return Normalized({up.z - forward.y, forward.x - right.z, right.y - up.x, 1.0f + trace});
  }
  // Reached when w is small. A half turn about x has trace -1 and gives 1 + 2 + 1 = 4 for x and 0
  // for the rest.
  if (right.x >= up.y && right.x >= forward.z) {
    return Normalized(
        {1.0f + 2.0f * right.x - trace, right.y + up.x, forward.x + right.z, up.z - forward.y});
  }
  if (up.y >= forward.z) {
    return Normalized(
        {right.y + up.x, 1.0f + 2.0f * up.y - trace, up.z + forward.y, forward.x - right.z});
  }
  return Normalized(
      {forward.x + right.z, up.z + forward.y, 1.0f + 2.0f * forward.z - trace, right.y - up.x});
}

Vec3 Quat::euler() const {
  const Quat unit = normalized();
  const Vec3 right = unit * Vec3::Right();
  const Vec3 up = unit * Vec3::Up();
  const Vec3 forward = unit * Vec3::Forward();
  const float level = forward.xz().length();
  // `level` is never negative, so pitch stays within 90 degrees of the horizon: from 0 to 90
  // looking down, from 270 up to 360 looking up.
  const float pitch = WrappedDegrees(std::atan2(-forward.y, level));

  // Looking straight up or down, yaw and roll turn about one axis, so the yaw takes all of it.
  constexpr float kVertical = 1e-4f;
  if (level < kVertical) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0.0f};
  // For the roll, right.y and up.y both carry the cosine of the pitch, which cancels out in atan2.
  return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)),
          WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::normalized() const { return Normalized(Components(*this)); }

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
  const Vec3 v(x, y, z);
  // Ranges from 0 to 360, as a negative w gives more than 180. The ratio in atan2 makes the length
  // of the quaternion irrelevant.
  degrees = 2.0f * std::atan2(v.length(), w) * math::kRadToDeg;
  axis = v == Vec3::Zero() ? Vec3::Right() : v.normalized();
}

Quat Lerp(Quat from, Quat to, float t) {
  return Normalized(Lerp(Components(from), NearestSpelling(to, from), t));
}

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, math::Clamp01(t)); }

Quat SlerpUnclamped(Quat from, Quat to, float t) {
  constexpr float kNearlyParallel = 0.9995f;
  const Vec4 start = Components(from);
  const Vec4 end = NearestSpelling(to, from);
  const float cosine = Dot(start, end);
  // At a tiny arc both sines below are close to 0, and rounding could push the cosine above 1,
  // where acos gives NaN. A straight blend is as good here.
  if (cosine > kNearlyParallel) return Normalized(LerpUnclamped(start, end, t));
  const float arc = std::acos(cosine);
  // The usual division by the sine of the arc is left to Normalized.
  return Normalized(start * std::sin((1.0f - t) * arc) + end * std::sin(t * arc));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Being 90 degrees apart with a limit of 30 gives t = 1/3. A negative limit turns away from
  // `to`, and the test for 0 then keeps it from dividing by zero.
  return angle <= maxDegrees || angle == 0.0f ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
  const Vec4 between = Components(a.inverse() * b);
  // Dropping the sign of w picks the shorter way, so the result lies from 0 to 180: turns of 0 and
  // 270 degrees about one axis are 90 apart.
  return 2.0f * std::atan2(between.xyz().length(), math::Abs(between.w)) * math::kRadToDeg;
}

std::string ToString(Quat q) {
  return Format("({0:F5}, {1:F5}, {2:F5}, {3:F5})", q.x, q.y, q.z, q.w);
}

}  // namespace engine
