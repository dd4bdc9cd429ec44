#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"

namespace engine::art {

// The nodes of a model that carry a point. With two different ones it follows both equally.
struct Binding {
  int first = -1;
  int second = -1;

  bool bound() const { return first >= 0; }
};

// Coloured triangles over shared points: what recipes build and change before it becomes a mesh.
// Corners run clockwise as seen from outside.
struct Shape {
  struct Point {
    Vec3 position;
    Binding binding;
  };
  struct Face {
    std::array<int, 3> corners;
    std::array<Color, 3> colors;
  };

  std::vector<Point> points;
  std::vector<Face> faces;

  int AddPoint(Vec3 position, Binding binding = {});
  // A triangle without area is left out.
  void AddTriangle(int a, int b, int c, Color color);
  void AddQuad(int a, int b, int c, int d, Color color);
  void Append(const Shape& other);

  // A mirroring matrix leaves the faces pointing outwards.
  void Transform(const Mat4& matrix);
  // Moves each point by up to `amount`. Points that coincide stay together.
  void Roughen(float amount, uint32_t seed);
  // Makes each face up to `amount` lighter or darker.
  void Mottle(float amount, uint32_t seed);

  Vec3 corner(const Face& face, int index) const { return points[face.corners[index]].position; }
  Vec3 center(const Face& face) const;
  Vec3 normal(const Face& face) const;
  Bounds bounds() const;
};

// A repeatable number from -1 to 1 for a place.
float Jitter(Vec3 position, uint32_t seed);

// Keeps the alpha.
Color Brighten(Color color, float factor);

}  // namespace engine::art
