/*
 * Builds the world-to-clip matrix once, in the constructor, and takes from it the six planes that
 * bound what is in sight. Both box tests then work from those planes alone. Overlay and Around
 * only choose a position and a projection, and go through the same constructor.
 */
#include "engine/render/view.h"

#include <algorithm>

#include "engine/core/screen.h"

namespace engine {

View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : position_(position),
      rotation_(rotation),
      projection_(projection),
      matrix_(projection * Mat4::Rotate(rotation.inverse()) * Mat4::Translate(-position)) {
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps a point when -w <= x <= w, so each axis gives two planes: w + x >= 0 and w
    // - x >= 0. They are not normalized, as only the sign is tested.
    planes_[2 * axis] = matrix_.row(3) + matrix_.row(axis);
    planes_[2 * axis + 1] = matrix_.row(3) - matrix_.row(axis);
  }
}

View View::Overlay() {
  constexpr float kDepth = 4000;
  return Around(Bounds(Vec3(Screen::centre()), Vec3(Screen::size(), kDepth)), Quat());
}

View View::Around(const Bounds& box, Quat rotation) {
  // The floor keeps a flat box from giving a projection without depth.
  const Vec3 half = Max(box.Transformed(Mat4::Rotate(rotation.inverse())).extents, Vec3(0.01f));
  return View(box.center - rotation * Vec3(0, 0, half.z), rotation,
              Mat4::Ortho(-half.x, half.x, -half.y, half.y, 0, 2 * half.z));
}

bool View::Sees(const Bounds& box) const {
  return std::ranges::none_of(planes_, [&](const Vec4& plane) {
    // The last term is how far the box reaches along the plane's normal, so this is its innermost
    // corner.
    return Dot(plane.xyz(), box.center) + plane.w + Dot(Abs(plane.xyz()), box.extents) < 0;
  });
}

bool View::Holds(const Bounds& box) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    return Dot(plane.xyz(), box.center) + plane.w - Dot(Abs(plane.xyz()), box.extents) >= 0;
  });
}

Vec3 View::Towards(Vec3 point) const {
  return orthographic() ? -forward() : (position_ - point).normalized();
}

}  // namespace engine
