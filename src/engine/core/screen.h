#pragma once

#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace engine {

// The screen as the game sees it, whatever the window's size. Its origin is at the bottom left.
class Screen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 1136;

  static Vec2 size() { return {kWidth, kHeight}; }
  static Vec2 centre() { return {kWidth / 2.0f, kHeight / 2.0f}; }
  static Rect safeArea() { return {0, 0, kWidth, kHeight}; }
};

}  // namespace engine
