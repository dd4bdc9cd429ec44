#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/geometry.h"
#include "engine/render/mesh.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine::physics {

// A mesh's triangles, sorted for quick searches in the mesh's own space.
class TriangleTree {
 public:
  // One tree serves all users of a mesh, for as long as the mesh lives.
  static std::shared_ptr<TriangleTree> Of(const Asset<Mesh>& mesh);

  explicit TriangleTree(const Mesh& mesh);
  ~TriangleTree();

  // The first front face on the line. The touch's distance is a fraction of that line.
  std::optional<Touch> Cast(Vec3 from, Vec3 to) const;
  std::vector<Triangle> Within(const Bounds& bounds) const;
  btBvhTriangleMeshShape* shape() const { return shape_.get(); }

 private:
  std::vector<Vec3> positions_;
  std::vector<int> indices_;
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace engine::physics
