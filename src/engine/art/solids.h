#pragma once

#include <optional>
#include <vector>

#include "engine/art/shape.h"

// The building blocks of models.
namespace engine::art {

enum class Axis { X, Y, Z };

// A cross-section of a loft. Its colour holds up to the next one.
struct Section {
  Vec3 center;
  Vec2 radii;  // Across (along x where the spine allows), and at right angles to that.
  Color color;
  Binding binding;
};

struct LoftStyle {
  int sides = 8;
  int steps = 1;               // More than one rounds the spine with sections in between.
  float square = 0;            // From an ellipse at 0 to a rectangle at 1.
  float keel = 0;              // Narrows the underside, or the top when negative.
  std::optional<Color> bands;  // The colour of every second step.
};

// A closed skin over two or more sections.
Shape Loft(const std::vector<Section>& sections, const LoftStyle& style);

// A point of a lathe's profile. Its colour holds up to the next one.
struct ProfilePoint {
  float radius = 0;
  float height = 0;
  Color color;
};

// Turns a profile about an axis. The outside is on the right of a profile that runs upwards; an end
// is closed by a point of radius 0.
Shape Lathe(const std::vector<ProfilePoint>& profile, int sides, Axis axis);

// Gives a simple polygon a width along an axis, centred on it. The outline is (z, y) for x, (x, z)
// for y and (x, y) for z.
Shape Extrude(std::vector<Vec2> outline, float width, float bevel, Axis axis, Color color);

// `taper` scales the top face in x and z.
Shape BevelledBox(Vec3 size, float bevel, Vec2 taper, Color color);

inline constexpr int kMaxBlobDetail = 4;

// An ellipsoid of 8, 20, 32, 80 or 320 faces, by detail.
Shape Blob(Vec3 radii, int detail, Color color);

// A fan of triangles from the first point, seen from both sides.
Shape Sheet(const std::vector<Shape::Point>& outline, Color color);

}  // namespace engine::art
