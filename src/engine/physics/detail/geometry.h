#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine::physics {

// Where a ray or a sweep meets a shape.
struct Touch {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// A sphere when both ends are the same.
struct Capsule {
  Vec3 from;
  Vec3 to;
  float radius = 0;
};

struct Box {
  Vec3 center;
  Quat rotation;
  Vec3 half;
};

struct Triangle {
  Vec3 a, b, c;
};

// A point inside answers itself.
Vec3 Nearest(const Capsule& capsule, Vec3 point);
Vec3 Nearest(const Box& box, Vec3 point);
Vec3 Nearest(const Triangle& triangle, Vec3 point);

// A ray that starts inside meets nothing.
std::optional<Touch> Cast(const Capsule& capsule, const Ray& ray, float length);
std::optional<Touch> Cast(const Box& box, const Ray& ray, float length);

// The first touch of a capsule that moves `length` along the unit vector `direction`.
template <class Convex>
std::optional<Touch> Sweep(const Convex& shape, const Capsule& moving, Vec3 direction,
                           float length);

}  // namespace engine::physics
