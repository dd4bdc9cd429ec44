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

  // The real screen that the picture is drawn for, in its own pixels, as the window or a scripted
  // run reports it. Only reports read it: everything else counts in the game's pixels.
  static int pixelWidth() { return pixelWidth_; }
  static int pixelHeight() { return pixelHeight_; }
  static void SetPixels(int width, int height) {
    pixelWidth_ = width;
    pixelHeight_ = height;
  }

 private:
  static inline int pixelWidth_ = kWidth;
  static inline int pixelHeight_ = kHeight;
};

}  // namespace engine
