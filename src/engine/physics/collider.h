#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/render/mesh.h"

namespace engine {

class RigidBody;

namespace physics {
class Solid;
}

// A shape that rays hit and bodies bump into. It follows its object, scale included, so it can ride
// on an animated bone. Its layer and tag are those of its object.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  Collider();
  ~Collider() override;

  // The nearest body on this object or above it.
  Ref<RigidBody> body() const;
  // In the world.
  Bounds bounds() const;
  // A point inside answers itself. A mesh answers for its bounds.
  Vec3 ClosestPoint(Vec3 point) const;

  // A trigger stops no body; it tells the TriggerListeners on either side.
  bool isTrigger = false;
  Vec3 center;

 private:
  friend class physics::Solid;

  void OnEnable() override;
  void OnDisable() override;
  // Gives the solid its form in the world.
  virtual void Fit(physics::Solid& solid) const = 0;

  std::unique_ptr<physics::Solid> solid_;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 size = Vec3::One();

 private:
  void Fit(physics::Solid& solid) const override;
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float radius = 0.5f;

 private:
  void Fit(physics::Solid& solid) const override;
};

// All points within `radius` of the line from `from` to `to`.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  Vec3 from{0, -0.5f, 0};
  Vec3 to{0, 0.5f, 0};
  float radius = 0.5f;

 private:
  void Fit(physics::Solid& solid) const override;
};

// The triangles of `mesh`, or of the object's MeshRenderer if that is empty. On a moving body it is
// always their convex hull.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);

  Asset<Mesh> mesh;
  bool convex = false;

 private:
  void Fit(physics::Solid& solid) const override;
};

}  // namespace engine
