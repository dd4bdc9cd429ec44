/*
 * Builds and edits indexed triangles held in parallel vertex arrays. The methods that add geometry
 * take the current vertex count as the base of their new indices, then lengthen the other arrays
 * to match the positions. Every edit here ends in a Mark call, which drops the cached bounds and
 * advances a counter, so that bounds() measures again when next asked.
 */
#include "engine/render/mesh.h"

#include "engine/core/strings.h"
#include "engine/render/shapes.h"

namespace engine {
namespace {

// Unlike Vec3::normalized, this copes with the tiny cross products of small faces.
Vec3 Direction(Vec3 v) {
  const float length = v.length();
  return length > 0 ? v / length : Vec3::Up();
}

}  // namespace

Asset<Mesh> Mesh::Load(std::string_view name) {
  // Case does not matter, and an unknown name gives an empty asset.
  const std::string shape = ToLower(name);
  if (shape == "quad") return MakeAsset<Mesh>(shapes::Quad());
  if (shape == "disc") return MakeAsset<Mesh>(shapes::Disc());
  if (shape == "cube") return MakeAsset<Mesh>(shapes::Cube());
  if (shape == "sphere") return MakeAsset<Mesh>(shapes::Sphere(10, 16));
  if (shape == "cone") return MakeAsset<Mesh>(shapes::Cone());
  if (shape == "shard") return MakeAsset<Mesh>(shapes::Shard());
  return {};
}

const Bounds& Mesh::bounds() const {
  if (!bounds_) {
    // Starting from a real vertex keeps the origin out of the box; an empty mesh gets a box of no
    // size there.
    Vec3 low = positions.empty() ? Vec3() : positions.front();
    Vec3 high = low;
    for (const Vec3& position : positions) {
      low = Min(low, position);
      high = Max(high, position);
    }
    bounds_ = Bounds::MinMax(low, high);
  }
  return *bounds_;
}

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  const auto first = static_cast<uint32_t>(positions.size());
  positions.insert(positions.end(), {a, b, c});
  normals.resize(positions.size(), Direction(Cross(b - a, c - a)));
  colors.resize(positions.size(), color);
  if (!uvs.empty()) uvs.resize(positions.size());
  indices.insert(indices.end(), {first, first + 1, first + 2});
  MarkChanged();
}

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  const auto first = static_cast<uint32_t>(positions.size());
  positions.insert(positions.end(), {a, b, c, d});
  // The cross product of the diagonals points the same way as a triangle's edges would, but takes
  // in all four corners.
  normals.resize(positions.size(), Direction(Cross(c - a, d - b)));
  colors.resize(positions.size(), color);
  if (!uvs.empty()) uvs.resize(positions.size());
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  MarkChanged();
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
  const auto first = static_cast<uint32_t>(positions.size());
  // Arrays that were empty are filled up first, or the values pushed below would land on earlier
  // vertices.
  normals.resize(first, Vec3::Up());
  colors.resize(first);
  // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2 halves
  // a normal's x.
  const Mat4 normalMatrix = matrix.inverse().transposed();
  for (size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(matrix.MultiplyPoint(other.positions[i]));
    normals.push_back(other.normals.empty()
                          ? Vec3::Up()
                          : Direction(normalMatrix.MultiplyVector(other.normals[i])));
    colors.push_back(other.colors.empty() ? tint : other.colors[i] * tint);
  }
  if (!uvs.empty() || !other.uvs.empty()) {
    uvs.resize(first);
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    uvs.resize(positions.size());
  }
  // Mirroring reverses the winding, so corners 0, 1, 2 go in as 0, 2, 1 to keep the front outside.
  const bool mirrored = matrix.scale().x < 0;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.insert(indices.end(),
                   {first + other.indices[i], first + other.indices[i + (mirrored ? 2 : 1)],
                    first + other.indices[i + (mirrored ? 1 : 2)]});
  }
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  // Read before the assign below, which makes the sizes equal in any case.
  const bool hadNormals = normals.size() == positions.size();
  normals.assign(positions.size(), Vec3());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions.at(indices[i]);
    // Left at its full length, twice the triangle's area, so that larger faces weigh more in the
    // average.
    const Vec3 face = Cross(positions.at(indices[i + 1]) - a, positions.at(indices[i + 2]) - a);
    for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
  }
  for (Vec3& normal : normals) normal = Direction(normal);
  hadNormals ? MarkDeformed() : MarkChanged();
}

void Mesh::MarkChanged() {
  bounds_.reset();
  revision_.Advance();
}

void Mesh::MarkDeformed() {
  bounds_.reset();
  ++deformations_;
}

}  // namespace engine
