#pragma once

#include <optional>

#include "engine/math/mat4.h"
#include "engine/math/vec.h"

namespace engine {

// A half-line. The constructor normalises the direction.
struct Ray {
  Vec3 origin;
  Vec3 direction = Vec3::Forward();

  Ray() = default;
  Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(direction.normalized()) {}

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// The points p for which Dot(normal, p) + distance is zero.
struct Plane {
  Vec3 normal = Vec3::Up();
  float distance = 0.0f;

  Plane() = default;
  Plane(Vec3 facing, Vec3 point) : normal(facing.normalized()), distance(-Dot(normal, point)) {}
  // The normal faces the side from which the corners run clockwise.
  Plane(Vec3 a, Vec3 b, Vec3 c) : Plane(Cross(b - a, c - a), a) {}

  // Positive on the side that the normal faces.
  float SignedDistance(Vec3 point) const { return Dot(normal, point) + distance; }
  Vec3 ClosestPoint(Vec3 point) const { return point - normal * SignedDistance(point); }
  // How far along the ray it meets the plane, if it does.
  std::optional<float> Raycast(const Ray& ray) const;
};

// A box along the axes.
struct Bounds {
  Vec3 center;
  // Half the size.
  Vec3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vec3 center, Vec3 size) : center(center), extents(size * 0.5f) {}

  static constexpr Bounds MinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

  constexpr Vec3 min() const { return center - extents; }
  constexpr Vec3 max() const { return center + extents; }
  constexpr Vec3 size() const { return extents * 2.0f; }

  // Grows just enough to hold the point or box.
  constexpr void Include(Vec3 point) { *this = MinMax(Min(min(), point), Max(max(), point)); }
  constexpr void Include(const Bounds& other) {
    *this = MinMax(Min(min(), other.min()), Max(max(), other.max()));
  }

  constexpr Vec3 ClosestPoint(Vec3 point) const { return Min(Max(point, min()), max()); }
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  // How far along the ray it enters the box; 0 when it starts inside.
  std::optional<float> Raycast(const Ray& ray) const;
  // The box around this one once it is moved by `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
