#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/render/revision.h"

namespace engine {

// The bones that move one vertex. The weights add up to 1, and the unused ones come last.
struct BoneWeights {
  std::array<uint8_t, 4> bones = {};
  std::array<float, 4> weights = {1, 0, 0, 0};
};

// Triangles in memory; they reach the graphics device when first drawn. The front of a triangle is
// the side from which its corners run clockwise, which is where Cross(b - a, c - a) points.
class Mesh {
 public:
  // The plain shapes, one unit across: "quad" and "disc" (facing -z), "cube", "sphere", "cone"
  // (pointing along +z) and "shard".
  static Asset<Mesh> Load(std::string_view name);

  std::vector<Vec3> positions;
  // Each of these is empty or as long as `positions`.
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<BoneWeights> skin;
  // Three to a triangle.
  std::vector<uint32_t> indices;
  // For each bone, from the mesh's space to that bone's space at rest.
  std::vector<Mat4> bindPoses;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  const Bounds& bounds() const;

  // A flat-shaded face with corners of its own.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color = {});
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {});
  // Adds a moved and tinted copy of `other`, without its skin.
  void Append(const Mesh& other, const Mat4& matrix = {}, Color tint = {});
  // Averages the faces round each vertex.
  void RecalculateNormals();

  // Call one of these after changing a mesh that has been measured or drawn. The second is cheaper,
  // for when only the values of positions and normals have changed.
  void MarkChanged();
  void MarkDeformed();
  const Revision& revision() const { return revision_; }
  int deformations() const { return deformations_; }

 private:
  mutable std::optional<Bounds> bounds_;
  Revision revision_;
  int deformations_ = 0;
};

}  // namespace engine
