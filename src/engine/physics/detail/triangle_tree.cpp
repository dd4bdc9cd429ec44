/*
 * Answers line and box searches on a mesh through a Bullet tree, in the mesh's own space. Of()
 * shares one tree among a mesh's users, and the searches collect faces through callbacks. Bullet
 * reads the copied positions and indices in place, so they must not change or move while the tree
 * lives.
 */
#include "engine/physics/detail/triangle_tree.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/bullet.h"

namespace engine::physics {
namespace {

struct FirstFace : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;

  // The returned fraction becomes Bullet's new limit, so later reports are nearer and the last one
  // stands.
  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    touch = {FromBullet(m_from.lerp(m_to, fraction)), FromBullet(normal), fraction};
    return fraction;
  }

  std::optional<Touch> touch;
};

struct EveryFace : btTriangleCallback {
  void processTriangle(btVector3* corners, int, int) override {
    found.push_back({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
  }

  std::vector<Triangle> found;
};

}  // namespace

std::shared_ptr<TriangleTree> TriangleTree::Of(const Asset<Mesh>& mesh) {
  static std::vector<std::pair<std::weak_ptr<Mesh>, std::shared_ptr<TriangleTree>>> trees;
  // Drops the trees of meshes that are gone. Users who still hold such a tree keep it alive.
  std::erase_if(trees, [](const auto& entry) { return entry.first.expired(); });
  for (const auto& [source, tree] : trees) {
    if (source.lock() == mesh.shared()) return tree;
  }
  return trees.emplace_back(mesh.shared(), std::make_shared<TriangleTree>(*mesh)).second;
}

TriangleTree::TriangleTree(const Mesh& mesh)
    : positions_(mesh.positions), indices_(mesh.indices.begin(), mesh.indices.end()) {
  triangles_ = std::make_unique<btTriangleIndexVertexArray>(
      mesh.triangleCount(), indices_.data(), 3 * sizeof(int), static_cast<int>(positions_.size()),
      &positions_.front().x, sizeof(Vec3));
  shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

TriangleTree::~TriangleTree() = default;

std::optional<Touch> TriangleTree::Cast(Vec3 from, Vec3 to) const {
  FirstFace search(ToBullet(from), ToBullet(to), btTriangleRaycastCallback::kF_FilterBackfaces);
  shape_->performRaycast(&search, search.m_from, search.m_to);
  return search.touch;
}

// Bullet picks triangles by their bounds, so some may miss the box. Callers have to test them
// exactly.
std::vector<Triangle> TriangleTree::Within(const Bounds& bounds) const {
  EveryFace search;
  shape_->processAllTriangles(&search, ToBullet(bounds.min()), ToBullet(bounds.max()));
  return std::move(search.found);
}

}  // namespace engine::physics
