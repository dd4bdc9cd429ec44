#pragma once

#include "engine/prelude.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/modes/dungeon/dungon_bullets_panel.h"
#include "game/modes/dungeon/dungon_settle_panel.h"
#include "game/modes/mode_flags.h"
#include "game/modes/ranking/ranking_settle_panel.h"

// What a battle needs of the modes that it can be played in. A mode's screens derive from these.

class PlayerInfo;

// The view of a room battle.
class PracticeShootView : public BaseShootView {
 public:
  virtual void TransitionFx(float seconds, Action<> done) = 0;
  // The two answers to the relive offer.
  virtual void PlayerRelive() = 0;
  virtual void PlayerRealDead() = 0;
  // Its shooter spends a bullet with each shot.
  bool spendsBulletOnFire() const override { return true; }
  // For a zombie that has been shot in the head.
  virtual void OnHeadShot() {}
};
