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
  // Applied in the world, to draw a pressed control smaller, or scrolled content on whole pixels.
  std::optional<Mat4> squeeze;
  // The content of the innermost scroll area above, while its viewport is walked.
  const SceneObject* scrolled = nullptr;
};

// Visits what a canvas shows, in drawing order. The visitor answers whether to go into the object's
// children, and must not change the hierarchy.
using CanvasVisitor = std::function<bool(SceneObject& object, const CanvasState& state)>;
// With `pixelsPerUnit`, the content of a scroll area is drawn moved to the nearest whole pixel of
// the picture, so that it stays as sharp while it scrolls as at rest, and its pictures lie on the
// picture's own pixels.
void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visitor, float pixelsPerUnit = 0);

}  // namespace engine
