#pragma once

#include "engine/prelude.h"
#include "game/battle/state/shoot_data.h"

class TargetObject;

// What a target can be asked to play. Its hit and death clips bear these names.
enum class TargetObjAniState { idle, reaction, hit, death, wait, move, attack };

// The base of every component that animates a target's model or makes it react. The hooks that
// answer a number give the length of what they started, in seconds.
class AnimationPlayer : public Component {
 public:
  float PlayAnimation(TargetObjAniState anim, Vec2 direction, const ShootResultPtr& sr,
                      const ShootDataPtr& data, int life);

  // True tells the target to leave its own clips alone.
  virtual bool StopAnimation() { return false; }
  virtual bool PauseAnimation() { return false; }
  // Runs at `factor` times the normal speed.
  virtual bool PauseAnimation(float factor) { return false; }
  virtual float idle() { return 0; }
  virtual float reaction() { return 0; }
  // A hit that did not kill.
  virtual float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) {
    return 0;
  }
  // Answers when the model may be hidden; 0 keeps it.
  virtual float death(const ShootResultPtr& sr, const ShootDataPtr& data) { return 0; }
  virtual float move() { return 0; }
  virtual float attack() { return 0; }
  virtual float MissAction() { return 0; }
  virtual float CongratulateAction() { return 0; }
  virtual float CongratulateHighAction() { return 0; }
  virtual float CongratulateClapAction() { return 0; }
  virtual bool IsAnimPause() { return false; }

  // Set at the end of the target's creation, so after OnCreate and before Start.
  Ref<TargetObject> targetObj;
};
