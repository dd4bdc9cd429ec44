/*
 * Moves a skeleton between following its animation, flinching on top of it, lying limp as jointed
 * bodies and blending back up. OnCreate fills `links_` in step with `bones_`, so one index serves
 * both, and the parent indices in it let a jolt climb towards the root. Flinch and Fall start a
 * state through Enter, which restarts the clock, and Advance then plays or ends that state once a
 * frame after the animation. The blending relies on `shown`, the rotation last seen or written
 * here: a bone that differs from it has been posed by a clip since.
 */
#include "engine/physics/ragdoll.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/detail/motion.h"

namespace engine {
namespace {

using physics::Motion;

constexpr float kFlinchSeconds = 0.5f;
constexpr float kFlinchDegreesPerForce = 0.2f;
constexpr float kStrongestFlinch = 30;
// What each bone passes on to its parent.
constexpr float kFlinchFalloff = 0.55f;
constexpr float kRisingSeconds = 0.5f;
constexpr float kFastestBone = 7;
constexpr float kFastestBody = 22;
// Radians a second. Without some roll a body would only sag onto its folded legs.
constexpr float kToppleSpin = 2.2f;
constexpr float kBoneFriction = 0.9f;
constexpr float kBoneDrag = 0.2f;
constexpr float kBoneAngularDrag = 1.2f;

std::vector<Ref<Ragdoll>>& Enabled() {
  static std::vector<Ref<Ragdoll>> ragdolls;
  return ragdolls;
}

void AdvanceRagdolls() {
  // Walks a copy, because an event handler may enable or disable a ragdoll and so change the list
  // during the loop.
  for (const Ref<Ragdoll>& ragdoll : std::vector(Enabled())) {
    if (ragdoll) Guarded(ragdoll.get(), [&] { ragdoll->Advance(Time::delta()); });
  }
}

// Leaps to 1 and eases back to 0 as `progress` goes from 0 to 1.
float FlinchCurve(float progress) {
  // With a flinch of 0.5 seconds the peak comes after 0.08 seconds, and the remaining 0.42 ease
  // back.
  constexpr float kPeak = 0.16f;
  return progress < kPeak ? std::sin(progress / kPeak * math::kPi / 2)
                          : math::SmoothStep(1, 0, (progress - kPeak) / (1 - kPeak));
}

}  // namespace

REGISTER_COMPONENT(Ragdoll);
REGISTER_COMPONENT(BodyPart);
REGISTER_FRAME_STEP(Phase::AfterAnimation, 1, AdvanceRagdolls);

void Ragdoll::Bone::Describe(Type<Bone>& type) {
  type.Field("bone", &Bone::object)
      .Field("mass", &Bone::mass)
      .Field("bend", &Bone::bend)
      .Field("swing", &Bone::swing);
}

void Ragdoll::Describe(Type<Ragdoll>& type) {
  type.Field("bones", &Ragdoll::bones_)
      .Field("eventTime", &Ragdoll::eventTime)
      .Field("getsUp", &Ragdoll::getsUp);
}

void BodyPart::Describe(Type<BodyPart>& type) {
  type.Field("ragdoll", &BodyPart::ragdoll).Field("bone", &BodyPart::bone);
}

void Ragdoll::Validate() const {
  for (size_t index = 0; index < bones_.size(); ++index) {
    const Ref<SceneObject>& bone = bones_[index].object;
    if (!bone) return ReportFault("a ragdoll bone names no object");
    // A bone without a listed ancestor gets INT32_MAX and is reported as well. Bone 3 below bone 5
    // fails, since 5 >= 3; the code that walks parents counts on smaller indices.
    if (index > 0 && BoneOf(bone->parent()).value_or(INT32_MAX) >= static_cast<int>(index)) {
      ReportFault("the ragdoll bone '" + bone->name() + "' does not follow its parent");
    }
  }
}

void Ragdoll::OnCreate() {
  for (Bone& bone : bones_) {
    bone.body = bone.object->GetOrAddComponent<RigidBody>();
    bone.body->mass = bone.mass;
    bone.body->friction = kBoneFriction;
    bone.body->bounce = 0;
    bone.body->drag = kBoneDrag;
    bone.body->angularDrag = kBoneAngularDrag;
    Motion& motion = Motion::Of(*bone.body);
    // `held` stays set until Fall clears it, and BeginRising sets it again.
    motion.held = motion.isBone = true;
    const Ref<BodyPart> part = bone.object->GetOrAddComponent<BodyPart>();
    part->ragdoll = this;
    // Read before the link is added, so the size is still this bone's own index.
    part->bone = static_cast<int>(links_.size());

    Link& link = links_.emplace_back();
    link.parent = BoneOf(bone.object->parent()).value_or(-1);
    if (link.parent >= 0) {
      // The parent's rotation times `rest` gives the bone's rotation in the template pose. Fall
      // hands it to the joint, whose limits are measured from there.
      link.rest = bones_[link.parent].object->rotation().inverse() * bone.object->rotation();
    }
  }
}

void Ragdoll::OnEnable() { Enabled().emplace_back(this); }
void Ragdoll::OnDisable() { std::erase(Enabled(), Ref(this)); }

// Looks for the object itself in the list, then climbs to its parent, so a hand's collider object
// finds the hand or else the next listed bone above. Running past the top of the hierarchy gives
// nullopt.
std::optional<int> Ragdoll::BoneOf(const Ref<SceneObject>& part) const {
  if (!part) return std::nullopt;
  for (int index = 0; index < std::ssize(bones_); ++index) {
    if (bones_[index].object == part) return index;
  }
  return BoneOf(part->parent());
}

int Ragdoll::NearestBone(Vec3 point) const {
  const auto distance = [&](const Bone& bone) {
    return (bone.object->position() - point).sqrLength();
  };
  // Squared lengths sort the same as lengths. An empty list gives 0 too, so the result is an index
  // only if there are bones.
  return static_cast<int>(std::ranges::min_element(bones_, {}, distance) - bones_.begin());
}

void Ragdoll::LockBend(int bone, float low, float high) {
  // The limits may come in either order: 10 and -20 are stored as -20 to 10.
  bones_.at(bone).bend = {math::Min(low, high), math::Max(low, high)};
}

void Ragdoll::Enter(State state) {
  state_ = state;
  elapsed_ = 0;
}

void Ragdoll::Flinch(int bone, Vec3 force) {
  if (limp() || links_.empty()) return;
  // A force of 100 turns the bone by 20 degrees; from 150 on it stays at 30.
  float degrees = math::Min(force.length() * kFlinchDegreesPerForce, kStrongestFlinch);
  const Vec3 hit = bones_.at(bone).object->position();
  for (int index = 0; index < std::ssize(links_); ++index) {
    links_[index].jolt = {};
    // During a flinch the bones still carry the old jolt. Taking their rotation as the animated
    // one would build that jolt into the pose for good.
    if (state_ == State::Flinching) continue;
    links_[index].animated = links_[index].shown = bones_[index].object->localRotation();
  }
  // Climbs to the root, whose parent is -1. A jolt of 20 degrees becomes 11 on the parent and
  // about 6 on the one above it.
  for (int index = bone; index >= 0; index = links_[index].parent) {
    // The upward share makes the body lean away even when the hit is right on the joint.
    const Vec3 lever = (hit - bones_[index].object->position()).normalized() + Vec3::Up();
    links_[index].jolt = Cross(lever, force).normalized() * degrees;
    degrees *= kFlinchFalloff;
  }
  Enter(State::Flinching);
  onHit();
}

void Ragdoll::ShowFlinch() {
  // Capped at 1, where the curve is 0, so the frame that ends the flinch leaves the plain animated
  // pose.
  const float strength = FlinchCurve(math::Min(elapsed_ / kFlinchSeconds, 1));
  for (int index = 0; index < std::ssize(links_); ++index) {
    Link& link = links_[index];
    SceneObject& bone = *bones_[index].object;
    // A bone that no clip has written since the last frame still shows that frame's jolt.
    if (bone.localRotation() != link.shown) link.animated = bone.localRotation();
    // Starts again from the animated rotation, so that jolts do not add up from frame to frame.
    // Parents come first in the list, so the world rotation read below already includes their
    // turns.
    bone.SetLocalRotation(link.animated);
    if (link.jolt != Vec3()) {
      bone.SetRotation(Quat::AngleAxis(link.jolt.length() * strength, link.jolt) * bone.rotation());
    }
    link.shown = bone.localRotation();
  }
}

void Ragdoll::Fall(int bone, Vec3 pointForce, Vec3 bodyForce) {
  if (links_.empty()) return;
  // Has to run before the state becomes Limp, since the standing pose is only recorded while the
  // body is not limp.
  SetAnimated(false);
  for (int index = 0; index < std::ssize(bones_); ++index) {
    const Bone& each = bones_[index];
    const Link& link = links_[index];
    // AddForce ignores kinematic bodies, so this must be cleared before the push below.
    each.body->kinematic = false;
    each.body->useGravity = true;
    Motion& motion = Motion::Of(*each.body);
    motion.held = false;
    if (link.parent >= 0)
      motion.joint = {bones_[link.parent].body, link.rest, each.bend, each.swing};
  }
  // Topple sets the velocities outright, so the push on the single bone must follow it or be lost.
  // A body force of 50 gives a speed of 1, and from 1100 on the cap of 22 holds.
  Topple(ClampLength(bodyForce * Time::kFixedSeconds, kFastestBody), pointForce + bodyForce);
  bones_.at(bone).body->AddForce(ClampLength(pointForce * Time::kFixedSeconds, kFastestBone),
                                 ForceMode::VelocityChange);
  // Falling again while limp restarts the clock, and with it the wait for `onTimeEnd`.
  Enter(State::Limp);
  onHit();
}

void Ragdoll::Topple(Vec3 velocity, Vec3 push) {
  const Vec3 side = object()->right() * math::Sign(Dot(push, object()->right()));
  // This axis carries whatever is above the middle towards `side`: with `side` level, a bone one
  // unit up gains a sideways speed of 2.2.
  const Vec3 spin = Cross(Vec3::Up(), side) * kToppleSpin;
  Vec3 middle;
  for (const Bone& bone : bones_)
    middle += bone.object->position() / static_cast<float>(bones_.size());
  for (const Bone& bone : bones_) {
    // Adding the spin's share at each bone's offset makes the body start out turning as one piece,
    // without the joints being pulled apart.
    bone.body->SetVelocity(velocity + Cross(spin, bone.object->position() - middle));
    bone.body->SetAngularVelocity(spin);
  }
}

void Ragdoll::BeginRising() {
  for (int index = 0; index < std::ssize(bones_); ++index) {
    // The fallen pose is noted before the animator comes back on, as it is the start of the blend.
    Motion::Of(*bones_[index].body).held = true;
    links_[index].fallenPosition = bones_[index].object->localPosition();
    links_[index].fallenRotation = bones_[index].object->localRotation();
  }
  Enter(State::Rising);
  onGetUp();
  SetAnimated(true);
}

void Ragdoll::ShowRising() {
  const float share = math::SmoothStep(0, 1, elapsed_ / kRisingSeconds);
  for (int index = 0; index < std::ssize(bones_); ++index) {
    SceneObject& bone = *bones_[index].object;
    Link& link = links_[index];
    if (bone.localRotation() != link.shown) link.animated = bone.localRotation();
    // Rotations blend towards what the clip writes now, but positions towards those noted before
    // the fall. At 0.25 seconds both are halfway.
    link.shown = Slerp(link.fallenRotation, link.animated, share);
    bone.SetLocalPose(Lerp(link.fallenPosition, link.standingPosition, share), link.shown,
                      bone.localScale());
  }
}

void Ragdoll::SetAnimated(bool animated) {
  if (const Ref<Animator> animator = object()->ComponentInChildren<Animator>()) {
    animator->SetEnabled(animated);
  }
  for (int index = 0; index < std::ssize(bones_); ++index) {
    Link& link = links_[index];
    link.shown = bones_[index].object->localRotation();
    // A fall during Limp or Rising keeps the standing pose from the earlier fall, because the
    // bones are not in it now. When the animator is switched on, `animated` also stays, as the
    // goal for bones that no clip writes.
    if (animated || limp()) continue;
    link.animated = link.shown;
    link.standingPosition = bones_[index].object->localPosition();
  }
}

void Ragdoll::Advance(float seconds) {
  const float before = std::exchange(elapsed_, elapsed_ + seconds);
  if (state_ == State::Limp) {
    // Lets through only the frame in which the clock passes `eventTime`. With 5, a step from 4.99
    // to 5.01 fires, and the next one starts beyond 5 and returns.
    if (before > eventTime || elapsed_ <= eventTime) return;
    onTimeEnd();
    if (getsUp) BeginRising();
  } else if (state_ != State::Animated) {
    const bool flinching = state_ == State::Flinching;
    flinching ? ShowFlinch() : ShowRising();
    if (elapsed_ < (flinching ? kFlinchSeconds : kRisingSeconds)) return;
    // The state changes before the event, so a handler can start a new flinch or fall without it
    // being overwritten.
    Enter(State::Animated);
    onRecovered();
  }
}

}  // namespace engine
