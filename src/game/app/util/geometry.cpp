/*
 * Tests points against an outline, mirrors outlines and evaluates a quadratic curve.
 */
#include "game/app/util/geometry.h"

namespace Orv::Util {

bool Polygon2D::PointInPolygon(Vec2 point) const {
  bool inside = false;
  // j trails i by one and starts at the last vertex, which closes the outline. With no vertices
  // the loop never runs.
  for (size_t i = 0, j = _verticles.size() - 1; i < _verticles.size(); j = i++) {
    const Vec2 a = _verticles[i];
    const Vec2 b = _verticles[j];
    // Skips edges that do not cross the point's height, level ones included, so the division below
    // is never by zero.
    if ((a.y < point.y) == (b.y < point.y)) continue;
    if (a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x) inside = !inside;
  }
  return inside;
}

Inverse_Polygon2D Inverse_Polygon2D::create(std::vector<Vec2> vertices) {
  for (Vec2& vertex : vertices) vertex.x = -vertex.x;
  return Inverse_Polygon2D(std::move(vertices));
}

Vec3 Bezier::GetPointAtTime(float t) const {
  t = math::Clamp(t, 0.0f, 1.0f);
  const float rest = 1 - t;
  return p0 * (rest * rest) + p1 * (2 * t * rest) + p2 * (t * t);
}

}  // namespace Orv::Util
