/*
 * Finds nearest points on capsules, boxes and triangles, casts rays at them and sweeps a capsule
 * against them, without any shared state. The Nearest overloads carry the sweep: NearestToShape
 * uses them to find the closest point of the capsule's core line, and Sweep advances by the gap
 * that is left. Ray casts are solved directly, with EnterBall for round shapes and the box's own
 * frame for boxes.
 */
#include "engine/physics/detail/geometry.h"

namespace engine::physics {
namespace {

// Each round halves the line, so 12 leave 1/4096 of its length.
constexpr int kBisections = 12;
constexpr int kSweepRounds = 12;
constexpr float kTouchingGap = 0.005f;

// A line of no length answers its start, which is what lets a capsule with equal ends work as a
// sphere.
Vec3 NearestOnLine(Vec3 from, Vec3 to, Vec3 point) {
  const Vec3 span = to - from;
  const float sqrSpan = span.sqrLength();
  return sqrSpan > 0 ? Lerp(from, to, Dot(point - from, span) / sqrSpan) : from;
}

// How far `offset + t * direction` goes until it enters a ball about the origin. It goes by the
// closest approach, which keeps its precision for a small ball that is far away.
float EnterBall(Vec3 offset, Vec3 direction, float radius) {
  const float sqrSpeed = direction.sqrLength();
  if (sqrSpeed < math::kEpsilon * math::kEpsilon) return math::kInfinity;
  // For an offset of (-5, 0, 0), a direction of (1, 0, 0) and a radius of 2, closest is 5,
  // sqrDepth is 4 and the entry is 5 - 2 = 3. A negative entry lies behind the start or means a
  // start inside, and counts as a miss.
  const float closest = -Dot(offset, direction) / sqrSpeed;
  const float sqrDepth = radius * radius - (offset + direction * closest).sqrLength();
  if (sqrDepth < 0) return math::kInfinity;
  const float entry = closest - std::sqrt(sqrDepth / sqrSpeed);
  return entry >= 0 ? entry : math::kInfinity;
}

// The distance to a convex shape has one minimum along a line, which its slope leads to.
template <class Convex>
Vec3 NearestToShape(const Convex& shape, Vec3 from, Vec3 to) {
  const Vec3 span = to - from;
  const auto recedes = [&](Vec3 point) { return Dot(point - Nearest(shape, point), span) >= 0; };
  if (recedes(from)) return from;
  if (!recedes(to)) return to;
  // Throughout, `from` still approaches the shape and `to` no longer does, so the minimum stays
  // between them.
  for (int round = 0; round < kBisections; ++round) {
    const Vec3 middle = (from + to) * 0.5f;
    (recedes(middle) ? to : from) = middle;
  }
  return to;
}

}  // namespace

Vec3 Nearest(const Capsule& capsule, Vec3 point) {
  const Vec3 core = NearestOnLine(capsule.from, capsule.to, point);
  const Vec3 offset = point - core;
  const float distance = offset.length();
  // Past the test the distance is greater than the radius, so the division is never by zero.
  return distance <= capsule.radius ? point : core + offset * (capsule.radius / distance);
}

Vec3 Nearest(const Box& box, Vec3 point) {
  const Vec3 local = box.rotation.inverse() * (point - box.center);
  const Vec3 clamped = Min(Max(local, -box.half), box.half);
  // A point inside is returned untouched instead of being turned there and back, so that callers
  // see a difference of exactly zero.
  return clamped == local ? point : box.center + box.rotation * clamped;
}

Vec3 Nearest(const Triangle& triangle, Vec3 point) {
  const Vec3 corners[] = {triangle.a, triangle.b, triangle.c, triangle.a};
  const Vec3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
  std::optional<Vec3> best;
  for (int edge = 0; edge < 3; ++edge) {
    const Vec3 from = corners[edge];
    const Vec3 to = corners[edge + 1];
    // An edge matters only if the point lies outside it. A triangle without area has a zero
    // normal, so its edges are kept and the division below is not reached.
    if (Dot(Cross(to - from, point - from), normal) > 0) continue;
    const Vec3 onEdge = NearestOnLine(from, to, point);
    if (!best || (onEdge - point).sqrLength() < (*best - point).sqrLength()) best = onEdge;
  }
  return best ? *best : point - normal * (Dot(point - triangle.a, normal) / normal.sqrLength());
}

std::optional<Touch> Cast(const Capsule& capsule, const Ray& ray, float length) {
  if (Nearest(capsule, ray.origin) == ray.origin) return std::nullopt;
  float entry = math::Min(EnterBall(ray.origin - capsule.from, ray.direction, capsule.radius),
                          EnterBall(ray.origin - capsule.to, ray.direction, capsule.radius));
  const Vec3 axis = capsule.to - capsule.from;
  // Seen along the axis the side is a circle, so the flattened ray enters it like a ball, at the
  // same ray parameter.
  const float side = EnterBall(ProjectOnPlane(ray.origin - capsule.from, axis),
                               ProjectOnPlane(ray.direction, axis), capsule.radius);
  if (side < entry) {
    const float along = Dot(ray.PointAt(side) - capsule.from, axis);
    // The hit counts only between the two ends. A sphere's axis is zero, so this range is empty
    // and the end balls decide.
    if (along > 0 && along < axis.sqrLength()) entry = side;
  }
  // An infinite length would let a miss through the first test, hence the second.
  if (entry > length || entry == math::kInfinity) return std::nullopt;
  const Vec3 point = ray.PointAt(entry);
  return Touch{point, (point - NearestOnLine(capsule.from, capsule.to, point)).normalized(), entry};
}

std::optional<Touch> Cast(const Box& box, const Ray& ray, float length) {
  const Quat toLocal = box.rotation.inverse();
  const Ray local(toLocal * (ray.origin - box.center), toLocal * ray.direction);
  const std::optional<float> entry = Bounds({}, box.half * 2).Raycast(local);
  if (!entry || *entry <= 0 || *entry > length) return std::nullopt;
  const Vec3 point = local.PointAt(*entry);
  // The face that was hit is the one with the least depth: for half extents of 1 and a hit at (-1,
  // 0.2, 0.5) the depths are 0, 0.8 and 0.5, so the axis is x.
  const Vec3 depth = box.half - Abs(point);
  const int axis = depth.x <= math::Min(depth.y, depth.z) ? 0 : depth.y <= depth.z ? 1 : 2;
  Vec3 normal;
  normal[axis] = -math::Sign(local.direction[axis]);
  return Touch{ray.PointAt(*entry), box.rotation * normal, *entry};
}

// A convex shape lies wholly behind the plane through its nearest point, so moving until the gap
// to that plane closes cannot skip the touch. With a gap of 4 and a closing rate of 0.5 the
// capsule advances 8, then measures again.
template <class Convex>
std::optional<Touch> Sweep(const Convex& shape, const Capsule& moving, Vec3 direction,
                           float length) {
  float travelled = 0;
  for (int round = 0; round < kSweepRounds; ++round) {
    const Vec3 shift = direction * travelled;
    const Vec3 core = NearestToShape(shape, moving.from + shift, moving.to + shift);
    const Vec3 point = Nearest(shape, core);
    const Vec3 normal = (core - point).normalized();
    const float gap = Distance(core, point) - moving.radius;
    // A core line that reaches into the shape has no direction away from it, so the normal opposes
    // the motion.
    if (gap <= kTouchingGap) return Touch{point, normal == Vec3() ? -direction : normal, travelled};
    const float closing = -Dot(normal, direction);
    // Moving along the plane or away from it, the capsule can never meet the shape.
    if (closing <= math::kEpsilon) break;
    travelled += gap / closing;
    if (travelled > length) break;
  }
  return std::nullopt;
}

// The template's body is visible only here, so a new shape needs its own line as well as a Nearest
// overload.
template std::optional<Touch> Sweep(const Capsule&, const Capsule&, Vec3, float);
template std::optional<Touch> Sweep(const Box&, const Capsule&, Vec3, float);
template std::optional<Touch> Sweep(const Triangle&, const Capsule&, Vec3, float);

}  // namespace engine::physics
