/*
 * Builds and edits indexed triangle geometry. Faces hold indexes into the shared point list, so
 * moving a point moves every face that uses it, and appending has to shift the incoming indexes.
 * Roughen and Mottle take their noise from positions through Jitter, so the same seed on the same
 * geometry repeats the result, while moving points beforehand changes it.
 */
#include "engine/art/shape.h"

#include <utility>

namespace engine::art {
namespace {

constexpr float kJitterCellsPerUnit = 512;

// Twice the area, along the normal.
Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a); }

}  // namespace

int Shape::AddPoint(Vec3 position, Binding binding) {
  points.push_back({position, binding});
  return static_cast<int>(points.size()) - 1;
}

void Shape::AddTriangle(int a, int b, int c, Color color) {
  // Compared with the squared length of twice the area: a right angle with legs of 1e-4 gives
  // 1e-16 and stays.
  constexpr float kNoArea = 1e-20f;
  const Vec3 area = AreaVector(points[a].position, points[b].position, points[c].position);
  if (area.sqrLength() > kNoArea) faces.push_back({{a, b, c}, {color, color, color}});
}

void Shape::AddQuad(int a, int b, int c, int d, Color color) {
  AddTriangle(a, b, c, color);
  AddTriangle(a, c, d, color);
}

void Shape::Append(const Shape& other) {
  const int offset = static_cast<int>(points.size());
  points.insert(points.end(), other.points.begin(), other.points.end());
  for (Face face : other.faces) {
    for (int& index : face.corners) index += offset;
    faces.push_back(face);
  }
}

void Shape::Transform(const Mat4& matrix) {
  for (Point& point : points) point.position = matrix.MultiplyPoint(point.position);
  // This triple product is negative when the matrix mirrors; a scale of (-1, 1, 1) gives -1.
  // Swapping two corners, along with their colours, then restores the winding.
  const Vec3 handedness = Cross(matrix.column(0).xyz(), matrix.column(1).xyz());
  if (Dot(handedness, matrix.column(2).xyz()) >= 0) return;
  for (Face& face : faces) {
    std::swap(face.corners[1], face.corners[2]);
    std::swap(face.colors[1], face.colors[2]);
  }
}

void Shape::Roughen(float amount, uint32_t seed) {
  for (Point& point : points) {
    // Copied before the move, so that the noise for each axis comes from the same place.
    const Vec3 at = point.position;
    point.position += Vec3(Jitter(at, seed), Jitter(at, seed + 1), Jitter(at, seed + 2)) * amount;
  }
}

void Shape::Mottle(float amount, uint32_t seed) {
  for (Face& face : faces) {
    const float factor = 1 + Jitter(center(face), seed) * amount;
    for (Color& color : face.colors) color = Brighten(color, factor);
  }
}

Vec3 Shape::center(const Face& face) const {
  return (corner(face, 0) + corner(face, 1) + corner(face, 2)) / 3;
}

Vec3 Shape::normal(const Face& face) const {
  // Not Vec3::normalized, to which the faces of a small screw would have no direction.
  const Vec3 area = AreaVector(corner(face, 0), corner(face, 1), corner(face, 2));
  const float length = area.length();
  return length > 0 ? area / length : Vec3::Up();
}

Bounds Shape::bounds() const {
  if (points.empty()) return {};
  Vec3 low = points.front().position;
  Vec3 high = low;
  for (const Point& point : points) {
    low = Min(low, point.position);
    high = Max(high, point.position);
  }
  return Bounds::MinMax(low, high);
}

float Jitter(Vec3 position, uint32_t seed) {
  uint32_t hash = seed * 0x9E3779B9u;
  for (int axis = 0; axis < 3; ++axis) {
    // Snaps to cells of 1/512 unit, 0.5 becoming 256, so tiny rounding differences seldom change
    // the hash.
    hash ^= static_cast<uint32_t>(math::RoundToInt(position[axis] * kJitterCellsPerUnit));
    hash = (hash ^ (hash >> 16)) * 0x85EBCA6Bu;
    hash = (hash ^ (hash >> 13)) * 0xC2B2AE35u;
  }
  // The upper 16 bits map 0 to -1, 0x8000 to 0 and 0xFFFF to just under 1.
  return static_cast<float>(hash >> 16) / 0x8000 - 1;
}

Color Brighten(Color color, float factor) { return (color * factor).WithAlpha(color.a); }

}  // namespace engine::art
