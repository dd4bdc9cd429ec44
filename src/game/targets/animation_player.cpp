/*
 * Turns a requested state into a call of the virtual hook that plays it, and passes the shot's
 * details only to hit and death. A state without a case, such as wait, starts nothing and answers
 * 0.
 */
#include "game/targets/animation_player.h"

float AnimationPlayer::PlayAnimation(TargetObjAniState anim, Vec2 direction,
                                     const ShootResultPtr& sr, const ShootDataPtr& data, int life) {
  switch (anim) {
    case TargetObjAniState::idle:
      return idle();
    case TargetObjAniState::reaction:
      return reaction();
    case TargetObjAniState::hit:
      return hit(sr, data, life, direction);
    case TargetObjAniState::death:
      return death(sr, data);
    case TargetObjAniState::move:
      return move();
    case TargetObjAniState::attack:
      return attack();
    default:
      return 0;
  }
}
