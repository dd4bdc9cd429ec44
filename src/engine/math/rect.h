#pragma once

#include "engine/math/vec.h"

namespace engine {

// An upright rectangle, given by its lowest corner and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vec2 corner, Vec2 size)
      : x(corner.x), y(corner.y), width(size.x), height(size.y) {}

  static constexpr Rect MinMax(Vec2 min, Vec2 max) { return {min, max - min}; }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {xMax(), yMax()}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return PointAt({0.5f, 0.5f}); }
  constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }

  // (0, 0) is the lowest corner and (1, 1) the highest.
  constexpr Vec2 PointAt(Vec2 fraction) const { return min() + size() * fraction; }
  // The top and right edges lie outside.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
  constexpr Rect Intersection(const Rect& other) const {
    const Vec2 low = Max(min(), other.min());
    return MinMax(low, Max(low, Min(max(), other.max())));
  }
  constexpr Rect Union(const Rect& other) const {
    return MinMax(Min(min(), other.min()), Max(max(), other.max()));
  }
  // Moves every edge outwards, or inwards for a negative margin.
  constexpr Rect Expanded(float margin) const {
    return MinMax(min() - Vec2(margin), max() + Vec2(margin));
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
