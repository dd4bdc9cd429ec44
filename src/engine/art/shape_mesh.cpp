/*
 * Turns a Shape into meshes. The flat and skinned forms write three vertices per face, so two
 * faces give six vertices with indices 0 to 5, while the bare form keeps the shape's own points
 * and indexes.
 */
#include "engine/art/shape_mesh.h"

namespace engine::art {
namespace {

BoneWeights WeightsOf(Binding binding) {
  BoneWeights weights;
  if (!binding.bound()) return weights;
  // Bone indexes are stored in eight bits, so those of a binding have to stay below 256.
  weights.bones[0] = static_cast<uint8_t>(binding.first);
  // Two equal nodes count as one, which leaves the default weights in place.
  if (binding.second >= 0 && binding.second != binding.first) {
    weights.bones[1] = static_cast<uint8_t>(binding.second);
    weights.weights = {0.5f, 0.5f, 0, 0};
  }
  return weights;
}

}  // namespace

Asset<Mesh> FlatMesh(const Shape& shape) {
  const Asset<Mesh> asset = MakeAsset<Mesh>();
  Mesh& mesh = *asset;
  for (const Shape::Face& face : shape.faces) {
    const Vec3 normal = shape.normal(face);
    for (int i = 0; i < 3; ++i) {
      mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
      mesh.positions.push_back(shape.corner(face, i));
      mesh.normals.push_back(normal);
      mesh.colors.push_back(face.colors[i]);
    }
  }
  return asset;
}

Asset<Mesh> SkinnedMesh(const Shape& shape, std::vector<Mat4> bindPoses) {
  const Asset<Mesh> mesh = FlatMesh(shape);
  mesh->bindPoses = std::move(bindPoses);
  // Walks faces and corners in the order FlatMesh does, so that skin entry n belongs to vertex n.
  for (const Shape::Face& face : shape.faces) {
    for (const int corner : face.corners)
      mesh->skin.push_back(WeightsOf(shape.points[corner].binding));
  }
  return mesh;
}

Asset<Mesh> BareMesh(const Shape& shape) {
  const Asset<Mesh> mesh = MakeAsset<Mesh>();
  for (const Shape::Point& point : shape.points) mesh->positions.push_back(point.position);
  for (const Shape::Face& face : shape.faces) {
    mesh->indices.insert(mesh->indices.end(), face.corners.begin(), face.corners.end());
  }
  return mesh;
}

}  // namespace engine::art
