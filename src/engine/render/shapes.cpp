/*
 * Builds simple meshes round the origin. The quad, sphere and cone each bend one grid through a
 * function of its uv, the cube is six turned quads, and the disc and shard are laid out triangle
 * by triangle.
 */
#include "engine/render/shapes.h"

namespace engine::shapes {
namespace {

constexpr float kHalf = 0.5f;

Vec2 OnCircle(float turns) {
  return {std::cos(turns * math::kTwoPi), std::sin(turns * math::kTwoPi)};
}

// A sheet of shared vertices. Seen from the front, `pointAt(uv)` has u to the right and v up.
template <class F>
Mesh Sheet(uint32_t rows, uint32_t columns, F pointAt) {
  Mesh mesh;
  for (uint32_t row = 0; row <= rows; ++row) {
    for (uint32_t column = 0; column <= columns; ++column) {
      mesh.uvs.push_back(Vec2(column, row) / Vec2(columns, rows));
      mesh.positions.push_back(pointAt(mesh.uvs.back()));
      // The last row and column only close the cells before them. With 2 columns, the cell at row
      // 1, column 0 has low 3 and high 6, giving triangles 3, 6, 7 and 3, 7, 4.
      if (row == rows || column == columns) continue;
      const uint32_t low = row * (columns + 1) + column;
      const uint32_t high = low + columns + 1;
      mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }
  mesh.RecalculateNormals();
  return mesh;
}

}  // namespace

Mesh Quad() {
  return Sheet(1, 1, [](Vec2 uv) { return Vec3(uv - Vec2(kHalf)); });
}

Mesh Disc() {
  constexpr int kSegments = 48;
  Mesh mesh;
  for (int i = 0; i < kSegments; ++i) {
    // The later point comes first, to wind the triangle clockwise from the front as `Sheet` does.
    mesh.AddTriangle({}, Vec3(OnCircle((i + 1.0f) / kSegments) * kHalf),
                     Vec3(OnCircle((i + 0.0f) / kSegments) * kHalf));
  }
  for (const Vec3& position : mesh.positions) mesh.uvs.push_back(position.xy() + Vec2(kHalf));
  return mesh;
}

Mesh Cube() {
  const Mesh face = Quad();
  Mesh mesh;
  for (Vec2 turn : {Vec2(0, 0), {0, 90}, {0, 180}, {0, 270}, {90, 0}, {270, 0}}) {
    // The quad is moved out to its face first and then turned about the cube's centre; the other
    // order would shift every face towards -z.
    mesh.Append(face, Mat4::Rotate(Quat::Euler(Vec3(turn))) * Mat4::Translate({0, 0, -kHalf}));
  }
  return mesh;
}

Mesh Sphere(int rings, int segments) {
  Mesh mesh = Sheet(rings, segments, [](Vec2 uv) {
    const Vec2 around = OnCircle(uv.x) * std::sin(uv.y * math::kPi);
    return Vec3(around.x, -std::cos(uv.y * math::kPi), around.y) * kHalf;
  });
  // The seam and the poles have several vertices in one place, whose averaged normals would
  // differ. Dividing by the radius gives them the same one.
  for (size_t i = 0; i < mesh.positions.size(); ++i) mesh.normals[i] = mesh.positions[i] / kHalf;
  return mesh;
}

Mesh Cone() {
  return Sheet(1, 12,
               [](Vec2 uv) { return Vec3(OnCircle(-uv.x) * (kHalf * (1 - uv.y)), uv.y - kHalf); });
}

Mesh Shard() {
  const Vec3 base[] = {{-0.3f, -0.2f, -0.1f}, {0.05f, 0.3f, -0.2f}, {0.3f, -0.15f, 0.05f}};
  Mesh mesh;
  for (int i = 0; i < 3; ++i) {
    mesh.AddTriangle(base[(i + 1) % 3], base[i], {0, 0, kHalf});
    // The same edge taken in reverse, so that the side towards -z faces outwards too.
    mesh.AddTriangle(base[i], base[(i + 1) % 3], {0, 0, -kHalf});
  }
  return mesh;
}

}  // namespace engine::shapes
