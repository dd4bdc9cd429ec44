/*
 * Carries a RigidBody through the Bullet simulation and back. Before a step, Prepare builds or
 * updates the simulated body and notes where it starts; after it, Finish writes the pose and
 * velocity to the object and the RigidBody. The pose last seen on the object is remembered, so a
 * move made from outside is noticed and passed on to Bullet. Bullet places a body by its centre of
 * mass, so massOffset_ converts between that and the object's position in both directions.
 */
#include "engine/physics/detail/motion.h"

#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

// Bullet's own filter groups use the six lower bits, so this one is free.
constexpr int kBoneGroup = 1 << 6;
constexpr float kSmallestMass = 0.001f;
constexpr float kTopSpeed = 200;
constexpr float kRestingSpeed = 0.35f;
constexpr float kRestingSpin = 0.6f;
constexpr float kMoveTolerance = 0.002f;
// A thin limb spins so easily that its joints would never settle.
constexpr float kBoneInertiaFactor = 2.5f;
// The friction in a joint, as the angular acceleration that it can withstand.
constexpr float kJointFriction = 2.5f;
constexpr float kSurfaceGap = 0.05f;
constexpr float kTunnellingStep = 0.05f;

std::vector<Motion*>& Enlisted() {
  static auto* motions = new std::vector<Motion*>;
  return *motions;
}

// Bullet multiplies velocity by (1 - damping) to the power of the time step, so this makes it
// decay as exp(-drag * time). A drag of 1 gives about 0.63, and a negative one counts as 0.
float Damping(float drag) { return 1 - std::exp(-math::Max(drag, 0)); }

}  // namespace

const std::vector<Motion*>& Motion::all() { return Enlisted(); }

Motion::Motion(RigidBody& body) : body_(body) {}
Motion::~Motion() = default;

void Motion::Enlist() {
  Enlisted().push_back(this);
  Solid::ForgetBodies();
}

void Motion::Delist() {
  Leave();
  std::erase(Enlisted(), this);
  Solid::ForgetBodies();
}

bool Motion::restless() const {
  return !simulated_ || woken_ || simulated_->isActive() || MovedByHand();
}

// Bones are left out, so changing a bone's object does not re-place its simulated body. Position
// has a tolerance, but rotation must match exactly.
bool Motion::MovedByHand() const {
  return !isBone && (Distance(body_.object()->position(), shownPosition_) > kMoveTolerance ||
                     body_.object()->rotation() != shownRotation_);
}

// The moment is taken about the world's origin, as the centre of mass may still change before the
// push is applied. ApplyPushes then shifts it to the centre.
void Motion::Push(Vec3 impulse, Vec3 point) {
  pushed_ += impulse;
  Twist(Cross(point, impulse));
}

void Motion::Twist(Vec3 angularImpulse) {
  moment_ += angularImpulse;
  Wake();
}

// An index that names no part, such as -1, falls back to the first part.
Ref<Collider> Motion::ColliderAt(int part) const {
  if (parts_.empty()) return {};
  return parts_[part >= 0 && part < std::ssize(parts_) ? part : 0].collider;
}

void Motion::Prepare(const std::vector<Solid*>& solids) {
  std::vector<Part> parts;
  for (Solid* solid : solids) parts.push_back({&solid->collider(), solid->Shape(true)});
  // New colliders, shapes or mass need a new body, and Leave must take the old one out before its
  // parts are replaced.
  if (!simulated_ || parts != parts_ || body_.mass != builtMass_) {
    Leave();
    parts_ = std::move(parts);
    Build(solids);
  } else if (MovedByHand()) {
    Place();
  }
  ApplySettings();
  // This comes after the placing and the settings because both can call Wake.
  if (std::exchange(woken_, false)) ApplyPushes();
  startCenter_ = FromBullet(simulated_->getCenterOfMassPosition());
}

void Motion::Build(const std::vector<Solid*>& solids) {
  const SceneObject& object = *body_.object();
  // The middle of the solids' joint bounds serves as the centre of mass, or the object's position
  // if there are none.
  Bounds extent = solids.empty() ? Bounds(object.position(), {}) : solids.front()->bounds();
  for (Solid* solid : solids) extent.Include(solid->bounds());
  massOffset_ = object.DirectionToLocal(extent.center - object.position());

  shape_ = std::make_unique<btCompoundShape>(false);
  // Bullet takes a compound's origin as its centre of mass, so the children are placed relative to
  // that point.
  const btTransform toBody = ToBullet(extent.center, object.rotation()).inverse();
  for (Solid* solid : solids)
    shape_->addChildShape(toBody * solid->Pose(), solid->Shape(true).get());

  builtMass_ = body_.mass;
  // Bullet treats a mass of 0 as an immovable body, so a small floor keeps this one moving.
  const float mass = math::Max(body_.mass, kSmallestMass);
  btVector3 inertia(mass, mass, mass);
  if (!solids.empty()) shape_->calculateLocalInertia(mass, inertia);
  // A bone gets the same inertia about each axis, taken from its largest: (1, 2, 4) becomes 10 on
  // all three.
  if (isBone) inertia = ToBullet(Vec3(inertia[inertia.maxAxis()] * kBoneInertiaFactor));

  simulated_ = std::make_unique<btRigidBody>(mass, nullptr, shape_.get(), inertia);
  simulated_->setUserPointer(this);
  simulated_->setSleepingThresholds(kRestingSpeed, kRestingSpin);
  // Adding the body to the world would otherwise overwrite its gravity, which ApplySettings sets
  // per body.
  simulated_->setFlags(BT_DISABLE_WORLD_GRAVITY);
  Place();
  // Bones overlap by design, so they pass through each other.
  World().addRigidBody(simulated_.get(), isBone ? kBoneGroup : btBroadphaseProxy::DefaultFilter,
                       isBone ? ~kBoneGroup : btBroadphaseProxy::AllFilter);
}

void Motion::Place() {
  shownPosition_ = body_.object()->position();
  shownRotation_ = body_.object()->rotation();
  simulated_->setCenterOfMassTransform(
      ToBullet(shownPosition_ + shownRotation_ * massOffset_, shownRotation_));
  Wake();
}

void Motion::ApplySettings() {
  const Vec3 freedom(body_.freezePosition ? 0.0f : 1.0f);
  const Vec3 gravity = Physics::kGravity * freedom * (body_.useGravity ? body_.gravityScale : 0);
  // A sleeping body would not notice that its gravity has changed.
  if (gravity != FromBullet(simulated_->getGravity())) Wake();
  simulated_->setGravity(ToBullet(gravity));
  simulated_->setLinearFactor(ToBullet(freedom));
  simulated_->setAngularFactor(body_.freezeRotation ? 0.0f : 1.0f);
  simulated_->setDamping(Damping(body_.drag), Damping(body_.angularDrag));
  simulated_->setFriction(body_.friction);
  simulated_->setRestitution(body_.bounce);
}

void Motion::ApplyPushes() {
  const Vec3 center = FromBullet(simulated_->getCenterOfMassPosition());
  // Taking away center x pushed_ turns the moment about the origin into (point - center) x
  // impulse, the moment about the centre of mass.
  const Vec3 spin = body_.angularVelocity_ + FromBullet(simulated_->getInvInertiaTensorWorld() *
                                                        ToBullet(moment_ - Cross(center, pushed_)));
  pushed_ = moment_ = {};
  simulated_->setLinearVelocity(
      ToBullet(ClampLength(body_.velocity_, body_.freezePosition ? 0 : kTopSpeed)));
  simulated_->setAngularVelocity(
      ToBullet(ClampLength(spin, body_.freezeRotation ? 0 : body_.maxAngularSpeed)));
  simulated_->activate(true);
}

void Motion::Tie() {
  // Without a simulated parent nothing happens, and the joint can be made by a later call.
  if (constraint_ || !joint.parent || !Of(*joint.parent).simulated_) return;
  btRigidBody& parent = *Of(*joint.parent).simulated_;
  const Vec3 pivot = body_.object()->position();
  // The parent's frame holds the rest pose and the child's its present one, so the angles are zero
  // at rest.
  const btTransform atRest = ToBullet(pivot, joint.parent->object()->rotation() * joint.rest);
  auto hinge = std::make_unique<btGeneric6DofSpring2Constraint>(
      parent, *simulated_, parent.getWorldTransform().inverse() * atRest,
      simulated_->getWorldTransform().inverse() * ToBullet(pivot, body_.object()->rotation()));

  // The library measures these angles from the child to the parent.
  const Vec3 low = Vec3(-joint.bend.y, -joint.swing, -joint.swing) * math::kDegToRad;
  // Negating a range swaps its ends: a bend from -10 to 90 degrees becomes -90 to 10.
  const Vec3 high = Vec3(-joint.bend.x, joint.swing, joint.swing) * math::kDegToRad;
  for (int axis = 0; axis < 3; ++axis) {
    const int rotation = 3 + axis;
    // A pose beyond the limits widens them, or the limb would be flung back.
    const float now = hinge->getAngle(axis);
    // With an upper limit of 10 degrees and a present angle of 25, the limit becomes 25. Axes 0 to
    // 2 of the constraint are linear and stay locked by default.
    hinge->setLimit(rotation, math::Min(low[axis], now), math::Max(high[axis], now));
    // The motor's target speed is left at zero, so it only brakes, up to the force set next.
    hinge->enableMotor(rotation, true);
    hinge->setMaxMotorForce(rotation, kJointFriction * simulated_->getLocalInertia().x());
  }
  constraint_ = std::move(hinge);
  World().addConstraint(constraint_.get());
}

void Motion::Untie() {
  if (constraint_) World().removeConstraint(constraint_.get());
  constraint_.reset();
}

// Constraints go first, then the body, then its shape, since each refers to the next. If free()
// holds, velocities, pending pushes and touches are kept, so a rebuild carries on with them.
void Motion::Leave() {
  if (!simulated_) return;
  Untie();
  for (Motion* other : Enlisted()) {
    // Tie makes the parent body A, so this finds the children's joints, which would otherwise
    // refer to a destroyed body.
    if (other->constraint_ && &other->constraint_->getRigidBodyA() == simulated_.get()) {
      other->Untie();
    }
  }
  World().removeRigidBody(simulated_.get());
  simulated_.reset();
  shape_.reset();
  if (!free()) {
    body_.velocity_ = body_.angularVelocity_ = pushed_ = moment_ = {};
    touching.clear();
  }
}

// A mesh has no inside, so a fast or small body could get past its skin within one step.
void Motion::StopTunnelling() {
  const Vec3 step = FromBullet(simulated_->getCenterOfMassPosition()) - startCenter_;
  if (parts_.empty() || step.length() < kTunnellingStep) return;
  // The box is centred on the start and twice the step in size, so it covers the step whichever
  // way it points.
  const Bounds reach(startCenter_, Abs(step) * 2);
  for (Solid* solid : Solid::all()) {
    // Only meshes without a body that are not triggers are tested.
    if (!solid->isMesh() || solid->collider().isTrigger || solid->body()) continue;
    if (!reach.Intersects(solid->bounds())) continue;
    if (const std::optional<Touch> touch = solid->Cast({startCenter_, step}, step.length())) {
      simulated_->getWorldTransform().setOrigin(
          ToBullet(touch->point + touch->normal * kSurfaceGap));
      const Vec3 velocity = FromBullet(simulated_->getLinearVelocity());
      // The part of the velocity along the normal is removed, so the body slides on along the
      // surface.
      simulated_->setLinearVelocity(ToBullet(ProjectOnPlane(velocity, touch->normal)));
      return;
    }
  }
}

void Motion::Finish() {
  // This must come first, as it may change the pose and velocity that are read below.
  StopTunnelling();
  const btTransform& pose = simulated_->getWorldTransform();
  const Quat rotation = FromBullet(pose.getRotation());
  SceneObject& object = *body_.object();
  object.SetRotation(rotation);
  // The reverse of Place: with a centre at (3, 5, 0), an offset of (0, 1, 0) and no rotation, the
  // object goes to (3, 4, 0).
  object.SetPosition(FromBullet(pose.getOrigin()) - rotation * massOffset_);
  // Read back from the object instead of reusing the values written, so that rounding in its
  // transform does not pass for a move.
  shownPosition_ = object.position();
  shownRotation_ = object.rotation();

  body_.velocity_ = FromBullet(simulated_->getLinearVelocity());
  body_.angularVelocity_ =
      ClampLength(FromBullet(simulated_->getAngularVelocity()), body_.maxAngularSpeed);
  // The clamped spin goes back to Bullet too, or the next step would continue with the faster one.
  simulated_->setAngularVelocity(ToBullet(body_.angularVelocity_));
}

}  // namespace engine::physics
