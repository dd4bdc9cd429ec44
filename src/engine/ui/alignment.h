#pragma once

#include "engine/math/vec.h"

namespace engine {

enum class Alignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

// (0, 0) for the bottom left and (1, 1) for the top right.
constexpr Vec2 FractionOf(Alignment alignment) {
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  return {column * 0.5f, 1 - row * 0.5f};
}

}  // namespace engine
