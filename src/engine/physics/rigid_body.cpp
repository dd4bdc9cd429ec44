/*
 * Holds a body's velocities and turns forces, torques and explosions into changes of them. Changes
 * of speed end in the two setters, which also wake the Motion; pushes at a point and torques that
 * depend on mass go to the Motion itself. The body is enlisted with it only while enabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/physics/detail/motion.h"

namespace engine {
namespace {

// Together these two questions tell the four modes apart: whether the amount is spread over time,
// and so scaled by the fixed step, and whether mass resists it.
bool Lasts(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }
bool Weighs(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }
Vec3 OverOneStep(Vec3 force, ForceMode mode) {
  return Lasts(mode) ? force * Time::kFixedSeconds : force;
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Field("mass", &RigidBody::mass)
      .Field("kinematic", &RigidBody::kinematic)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("gravityScale", &RigidBody::gravityScale)
      .Field("drag", &RigidBody::drag)
      .Field("angularDrag", &RigidBody::angularDrag)
      .Field("maxAngularSpeed", &RigidBody::maxAngularSpeed)
      .Field("friction", &RigidBody::friction)
      .Field("bounce", &RigidBody::bounce)
      .Field("freezePosition", &RigidBody::freezePosition)
      .Field("freezeRotation", &RigidBody::freezeRotation);
}

RigidBody::RigidBody() : motion_(std::make_unique<physics::Motion>(*this)) {}
// Defined here because the header only declares Motion, and unique_ptr needs the whole type to
// delete it.
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() { motion_->Enlist(); }
void RigidBody::OnDisable() { motion_->Delist(); }

void RigidBody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  motion_->Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  angularVelocity_ = velocity;
  motion_->Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic) return;
  // With mass 2 an Impulse of 6 adds a speed of 3 and a VelocityChange of 6 adds 6. A mass of 0 or
  // less counts as 1.
  SetVelocity(velocity_ + OverOneStep(force, mode) / (Weighs(mode) && mass > 0 ? mass : 1));
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point, ForceMode mode) {
  if (kinematic) return;
  AddForce(force, mode);
  // The modes that ignore mass are multiplied by it, to be passed on as an impulse: a
  // VelocityChange of 2 on mass 3 becomes 6.
  motion_->Push(OverOneStep(force, mode) * (Weighs(mode) ? 1 : mass), point);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (kinematic) return;
  if (Weighs(mode)) {
    motion_->Twist(OverOneStep(torque, mode));
  } else {
    SetAngularVelocity(angularVelocity_ + OverOneStep(torque, mode));
  }
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float lift,
                                  ForceMode mode) {
  const Ref<Collider> collider = GetComponent<Collider>();
  const Vec3 middle = collider ? collider->bounds().center : object()->position();
  const Vec3 nearest = collider ? collider->ClosestPoint(center) : middle;
  // Measured from the collider's nearest point, not its middle: 3 away with a radius of 10 leaves
  // a share of 0.7. At the radius or beyond nothing happens.
  const float share = radius > 0 ? 1 - Distance(nearest, center) / radius : 1;
  if (share <= 0) return;
  const Vec3 away = (middle - center + Vec3::Up() * lift).normalized();
  // Straight up stands in when the middle lies on the centre and there is no direction away.
  // Pushing at the nearest point can also set the body turning.
  AddForceAt((away == Vec3() ? Vec3::Up() : away) * force * share, nearest, mode);
}

}  // namespace engine
