#pragma once

#include "game/targets/animation_player.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

// A jack-in-the-box. A shot on its button lets the clown out for a while.
class ClownController : public AnimationPlayer {
 public:
  static void Describe(Type<ClownController>& type);

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;

 private:
  void Update() override;

  // How long the box stays open.
  float SwingTime = 10;
  Ref<Animator> anim;
  Ref<Collider> bellyCol;
  // What jumps when the clown is half out.
  Ref<RigidBody> bottomRigi;
  // The button.
  Ref<Collider> anniuCol;
  bool mIsOpenBox = false;
  // When the box opened.
  float mLastUpdateTime = 0;
  bool mJump = false;
};
