#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/geometry.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace engine::physics {

class TriangleTree;

struct PlacedMesh {
  Asset<Mesh> mesh;
  Mat4 matrix;
  bool convex = false;
};

// A collider's form in the world. It is worked out again only when somebody asks after a move.
class Solid {
 public:
  using Form = std::variant<std::monostate, Capsule, Box, PlacedMesh>;

  // Those of the colliders that are switched on, oldest first.
  static const std::vector<Solid*>& all();
  // Makes every solid look for its body again.
  static void ForgetBodies();

  explicit Solid(Collider& collider);
  ~Solid();

  void Enlist();
  void Delist();
  void SetForm(Form form);
  // Call this before any of the questions below.
  void Refresh();

  Collider& collider() const { return collider_; }
  int layer() const { return collider_.object()->layer(); }
  const Ref<RigidBody>& body();
  const Bounds& bounds() const { return bounds_; }
  bool empty() const { return form_.index() == 0; }
  bool isMesh() const { return std::holds_alternative<PlacedMesh>(form_); }

  Vec3 Nearest(Vec3 point) const;
  std::optional<Touch> Cast(const Ray& ray, float length);
  std::optional<Touch> Sweep(const Capsule& moving, Vec3 direction, float length);
  // Where neither is round, the smaller one counts as the capsule inside its bounds.
  bool Overlaps(Solid& other);

  // For the simulation: the shape stays the same object until its size changes.
  const std::shared_ptr<btCollisionShape>& Shape(bool moving);
  btTransform Pose() const;
  // Makes it, or ends its being, something that bodies bump into.
  void SetStanding(bool standing);

  // The colliders that its trigger listeners have been told about.
  std::vector<Ref<Collider>> overlapping;
  bool HasTriggerListener();

 private:
  Vec3 Dimensions() const;
  Capsule RoughCapsule() const;
  TriangleTree& tree();
  std::shared_ptr<btCollisionShape> MakeShape(bool hull);

  Collider& collider_;
  Form form_;
  Bounds bounds_;
  uint32_t version_ = 0;
  int frame_ = -1;

  Ref<RigidBody> body_;
  const void* bodyParent_ = nullptr;
  int bodyEpoch_ = -1;
  size_t componentCount_ = 0;
  bool listens_ = false;

  std::shared_ptr<TriangleTree> tree_;
  std::shared_ptr<btCollisionShape> shape_;
  Vec3 shapeDimensions_;
  bool shapeIsHull_ = false;
  std::unique_ptr<btCollisionObject> standing_;
  uint32_t standingVersion_ = 0;
};

}  // namespace engine::physics
