#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;
class btTypedConstraint;

namespace engine::physics {

class Solid;

// A rigid body's part in the simulation. It has one only while it is free to move.
class Motion {
 public:
  // Ties a body's origin to another body. The limits are degrees from `rest`, its rotation as that
  // body sees it.
  struct Joint {
    Ref<RigidBody> parent;
    Quat rest;
    Vec2 bend;
    float swing = 0;
  };

  // Those of the bodies that are switched on, oldest first.
  static const std::vector<Motion*>& all();
  static Motion& Of(const RigidBody& body) { return *body.motion_; }

  explicit Motion(RigidBody& body);
  ~Motion();

  void Enlist();
  void Delist();

  bool free() const { return !held && !body_.kinematic && body_.activeAndEnabled(); }
  bool restless() const;
  void Wake() { woken_ = true; }
  void Push(Vec3 impulse, Vec3 point);
  void Twist(Vec3 angularImpulse);

  // A step of the simulation goes through these in order.
  void Prepare(const std::vector<Solid*>& solids);
  void Tie();
  void Finish();
  void Leave();

  // The collider that is the given part of its shape.
  Ref<Collider> ColliderAt(int part) const;

  // A ragdoll holds its bones still until it falls, and then only the simulation moves them.
  bool held = false;
  bool isBone = false;
  Joint joint;
  // What it touched in the last step.
  std::vector<Ref<Collider>> touching;

 private:
  struct Part {
    Ref<Collider> collider;
    std::shared_ptr<btCollisionShape> shape;
    bool operator==(const Part&) const = default;
  };

  bool MovedByHand() const;
  void Build(const std::vector<Solid*>& solids);
  void Place();
  void ApplySettings();
  void ApplyPushes();
  void Untie();
  void StopTunnelling();

  RigidBody& body_;
  std::vector<Part> parts_;
  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btRigidBody> simulated_;
  std::unique_ptr<btTypedConstraint> constraint_;
  float builtMass_ = 0;
  Vec3 massOffset_;  // Along the object's axes, in world units.
  Vec3 startCenter_;
  Vec3 shownPosition_;
  Quat shownRotation_;
  bool woken_ = false;
  Vec3 pushed_;
  Vec3 moment_;  // About the world's origin.
};

}  // namespace engine::physics
