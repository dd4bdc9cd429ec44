#pragma once

#include "engine/math/vec.h"

namespace engine {

// For a component that lets its object take touches in only a part of its rectangle.
class TouchShape {
 public:
  // The point is in the object's own space.
  virtual bool IsRaycastLocationValid(Vec2 local) const = 0;

 protected:
  ~TouchShape() = default;
};

}  // namespace engine
