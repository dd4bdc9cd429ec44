#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace engine {

// Adds flat, textured shapes to a draw list, in the own space of one object.
class Brush {
 public:
  Brush(DrawList& list, const Mat4& toWorld, Color tint, BatchStyle style, float pixelsPerUnit)
      : list_(list),
        toWorld_(toWorld),
        tint_(tint),
        style_(std::move(style)),
        pixelsPerUnit_(pixelsPerUnit) {}

  // How finely pictures should be rasterised.
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  void Use(Asset<Texture> texture) { style_.texture = std::move(texture); }
  const Asset<Texture>& texture() const { return style_.texture; }
  void Quad(const Rect& area, const Rect& uv, Color color);
  // A fan round the first point. The points are fractions of `area`, and texture coordinates too.
  void Fan(const Rect& area, std::span<const Vec2> points, Color color);

 private:
  DrawList& list_;
  Mat4 toWorld_;
  Color tint_;
  BatchStyle style_;
  float pixelsPerUnit_;
};

}  // namespace engine
