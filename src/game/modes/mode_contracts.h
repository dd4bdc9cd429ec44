#pragma once

#include "engine/prelude.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/modes/mode_flags.h"

// What a battle needs of the modes that it can be played in. A mode's screens derive from these.

class PlayerInfo;

class DungonSettlePanel : public Component {
 public:
  virtual void OnDungonSettle(Ref<PlayerInfo> player, bool isWin, Action<> callBack) = 0;
};

class RankingSettlePanel : public Component {
 public:
  virtual void ShowWinOrFail(Ref<PlayerInfo> player, bool isWin, Action<> callBack) = 0;
};

// Offers a dungeon weapon's bullets for an advertisement.
class DungonBulletsPanel : public Component {
 public:
  virtual void OnInitGetByAD(int count, int weaponID) = 0;

  // Where on the screen the bullets fly to.
  Vec3 endPos;
  Action<> onComplete;
  Action<> onGiveUp;
};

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
