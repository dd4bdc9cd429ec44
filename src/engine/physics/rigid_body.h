#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {

namespace physics {
class Motion;
}

enum class ForceMode {
  Force,  // Acts for one fixed step.
  Acceleration,
  Impulse,
  VelocityChange,
};

// Lets gravity, forces and contacts move an object, with the colliders on it and below it as its
// shape. Moving the object by hand moves the body too.
class RigidBody : public Component {
 public:
  static void Describe(Type<RigidBody>& type);
  RigidBody();
  ~RigidBody() override;

  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  // Radians a second, about the world's axes.
  Vec3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vec3 velocity);

  // A kinematic body ignores all of these.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // Pushes away from `center`, fading to nothing at `radius` (0: no fading). `lift` pushes as if
  // the centre lay that much lower.
  void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0,
                         ForceMode mode = ForceMode::Force);

  void ReleaseConstraints() { freezePosition = freezeRotation = false; }

  float mass = 1;
  // Moved only by hand; other bodies still bump into it.
  bool kinematic = false;
  bool useGravity = true;
  float gravityScale = 1;
  // The share of the speed that is lost in a second, roughly.
  float drag = 0;
  float angularDrag = 0.3f;
  float maxAngularSpeed = 14;
  float friction = 0.7f;
  float bounce = 0.15f;
  bool freezePosition = false;
  bool freezeRotation = false;

 private:
  friend class physics::Motion;
  friend class Ragdoll;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 velocity_;
  Vec3 angularVelocity_;
  std::unique_ptr<physics::Motion> motion_;
};

}  // namespace engine
