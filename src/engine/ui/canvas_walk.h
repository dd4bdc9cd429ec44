#pragma once

#include <functional>
#include <optional>

#include "engine/ui/canvas.h"

namespace engine {

// What the groups, masks and controls at and above an object add up to.
struct CanvasState {
  Color tint;
  bool blocksRaycasts = true;
  // In screen pixels.
  std::optional<Rect> clip;
  // Applied in the world, to draw a pressed control smaller.
  std::optional<Mat4> squeeze;
};

// Visits what a canvas shows, in drawing order. The visitor answers whether to go into the object's
// children, and must not change the hierarchy.
using CanvasVisitor = std::function<bool(SceneObject& object, const CanvasState& state)>;
void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visitor);

}  // namespace engine
