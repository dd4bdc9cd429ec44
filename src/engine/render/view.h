#pragma once

#include <array>

#include "engine/math/bounds.h"

namespace engine {

// A place to look from and a projection, with the box test that follows from them.
class View {
 public:
  View(Vec3 position, Quat rotation, const Mat4& projection);
  // One unit to a screen pixel, looking along +z.
  static View Overlay();
  // Looks along `rotation` without perspective, and just holds the box.
  static View Around(const Bounds& box, Quat rotation);

  Vec3 position() const { return position_; }
  Quat rotation() const { return rotation_; }
  Vec3 forward() const { return rotation_ * Vec3::Forward(); }
  bool orthographic() const { return projection_(3, 3) != 0; }
  const Mat4& projection() const { return projection_; }
  // From the world to clip space.
  const Mat4& matrix() const { return matrix_; }

  // False only if the box is surely out of sight.
  bool Sees(const Bounds& box) const;
  // True only if the whole box is in sight.
  bool Holds(const Bounds& box) const;
  // The unit direction from `point` towards the viewer.
  Vec3 Towards(Vec3 point) const;

 private:
  Vec3 position_;
  Quat rotation_;
  Mat4 projection_;
  Mat4 matrix_;
  std::array<Vec4, 6> planes_;
};

}  // namespace engine
