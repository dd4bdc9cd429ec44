/*
 * Turns rectangles and fans from an object's own space into tinted world-space vertices, and adds
 * them to the draw list under the brush's current style.
 */
#include "engine/ui/brush.h"

namespace engine {

void Brush::Quad(const Rect& area, const Rect& uv, Color color) {
  if (area.width == 0 || area.height == 0) return;
  const uint32_t packed = (color * tint_).packed();
  const auto corner = [&](Vec2 fraction) {
    return BatchVertex{toWorld_.MultiplyPoint(Vec3(area.PointAt(fraction), 0)),
                       uv.PointAt(fraction), packed};
  };
  list_.AddQuad(style_, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Brush::Fan(const Rect& area, std::span<const Vec2> points, Color color) {
  const uint32_t packed = (color * tint_).packed();
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (const Vec2& point : points) {
    const auto index = static_cast<uint32_t>(vertices.size());
    vertices.push_back({toWorld_.MultiplyPoint(Vec3(area.PointAt(point), 0)), point, packed});
    // The third point adds triangle 0, 1, 2 and the fourth 0, 2, 3; with fewer than three there is
    // none.
    if (index >= 2) indices.insert(indices.end(), {0, index - 1, index});
  }
  list_.AddTriangles(style_, vertices, indices);
}

}  // namespace engine
