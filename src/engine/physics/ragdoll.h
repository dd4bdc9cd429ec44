#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigid_body.h"

namespace engine {

// Lets an animated skeleton flinch from a hit and fall limp. Each bone gets a body, shaped by its
// colliders and jointed to the nearest listed bone above it. Until the fall the bones follow their
// animation, whether or not their bodies are kinematic.
class Ragdoll : public Component {
 public:
  // The limits are degrees from the pose in the template.
  struct Bone {
    static void Describe(Type<Bone>& type);

    Ref<SceneObject> object;
    float mass = 1;
    Vec2 bend{-30, 30};  // About the bone's x axis.
    float swing = 15;    // About each of the other two.
    Ref<RigidBody> body;
  };

  static void Describe(Type<Ragdoll>& type);

  // The root comes first, and every bone after its parent.
  const std::vector<Bone>& bones() const { return bones_; }
  // The bone that `part` is or hangs on.
  std::optional<int> BoneOf(const Ref<SceneObject>& part) const;
  // The first of those nearest to a point.
  int NearestBone(Vec3 point) const;

  // Jolts a bone and those above it, on top of the animation, for about half a second. A force of
  // 100 is a firm hit.
  void Flinch(int bone, Vec3 force);
  // Stops the animator and lets the body fall. `pointForce` pushes one bone and `bodyForce` all of
  // them, whatever their mass: 50 gives a speed of 1.
  void Fall(int bone, Vec3 pointForce, Vec3 bodyForce = {});
  // Replaces a joint's `bend` limits, for the next fall.
  void LockBend(int bone, float low, float high);

  // From the fall until it is on its feet again.
  bool limp() const { return state_ == State::Limp || state_ == State::Rising; }

  // Seconds from the fall to `onTimeEnd`.
  float eventTime = 5;
  // Whether it then blends back into its animation.
  bool getsUp = false;

  Event<> onHit{this};
  Event<> onTimeEnd{this};
  Event<> onGetUp{this};
  // A flinch or the getting up is over.
  Event<> onRecovered{this};

  // The simulation calls this once a frame, after the animation.
  void Advance(float seconds);

 private:
  enum class State { Animated, Flinching, Limp, Rising };

  // What is known of a bone beyond its description.
  struct Link {
    int parent = -1;
    Quat rest;  // Relative to the parent bone.
    Vec3 jolt;  // A turn in the world: the axis times the degrees.
    Quat animated;
    Quat shown;
    Vec3 standingPosition;
    Vec3 fallenPosition;
    Quat fallenRotation;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Validate() const override;

  void Enter(State state);
  void ShowFlinch();
  void Topple(Vec3 velocity, Vec3 push);
  void BeginRising();
  void ShowRising();
  void SetAnimated(bool animated);

  std::vector<Bone> bones_;
  std::vector<Link> links_;
  State state_ = State::Animated;
  float elapsed_ = 0;
};

// Marks an object as a bone of a ragdoll, so that whatever a ray or a shot finds on it can be
// traced to the bone. The ragdoll puts one on each of its bones.
class BodyPart : public Component {
 public:
  static void Describe(Type<BodyPart>& type);

  Ref<Ragdoll> ragdoll;
  int bone = 0;
};

}  // namespace engine
