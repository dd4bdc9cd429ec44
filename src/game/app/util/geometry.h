#pragma once

#include "engine/prelude.h"

namespace Orv::Util {

// A closed outline with a test for points.
class Polygon2D {
 public:
  explicit Polygon2D(std::vector<Vec2> vertices = {}) : _verticles(std::move(vertices)) {}

  const std::vector<Vec2>& Vects() const { return _verticles; }
  bool PointInPolygon(Vec2 point) const;

 private:
  std::vector<Vec2> _verticles;
};

// An outline for the other hand.
class Inverse_Polygon2D : public Polygon2D {
 public:
  using Polygon2D::Polygon2D;

  // Mirrors the vertices from left to right.
  static Inverse_Polygon2D create(std::vector<Vec2> vertices);
};

// A quadratic curve from p0 to p2, drawn towards p1.
struct Bezier {
  // `t` is clamped to 0..1.
  Vec3 GetPointAtTime(float t) const;

  Vec3 p0;
  Vec3 p1;
  Vec3 p2;
};

}  // namespace Orv::Util
