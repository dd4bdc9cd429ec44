/*
 * Measures how far along a ray a plane or box is met, and tests or moves boxes by their centre and
 * half size.
 */
#include "engine/math/bounds.h"

namespace engine {

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = Dot(normal, ray.direction);
  // A ray that runs within the plane counts as a miss too.
  if (approach == 0.0f) return std::nullopt;
  const float along = -SignedDistance(ray.origin) / approach;
  return along >= 0.0f ? std::optional(along) : std::nullopt;
}

// The point becomes a box of no size, so one that lies on a face is inside.
bool Bounds::Contains(Vec3 point) const { return Intersects(Bounds(point, Vec3::Zero())); }

bool Bounds::Intersects(const Bounds& other) const {
  const Vec3 gap = Abs(center - other.center) - extents - other.extents;
  return gap.x <= 0.0f && gap.y <= 0.0f && gap.z <= 0.0f;
}

// Clips the ray to one pair of faces after another, and hits if a stretch is left. As `enter`
// starts at 0, a box behind the ray leaves none.
std::optional<float> Bounds::Raycast(const Ray& ray) const {
  float enter = 0.0f;
  float leave = math::kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float toCenter = center[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    if (speed == 0.0f) {
      if (math::Abs(toCenter) > extents[axis]) return std::nullopt;
      continue;
    }
    // The sign puts the nearer face first: going down from 10 to a box from 4 to 6, `enter` is 4
    // and `leave` is 6.
    const float reach = extents[axis] * math::Sign(speed);
    enter = math::Max(enter, (toCenter - reach) / speed);
    leave = math::Min(leave, (toCenter + reach) / speed);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += Abs(matrix.column(axis).xyz()) * extents[axis];
  return {matrix.MultiplyPoint(center), reach * 2.0f};
}

}  // namespace engine
