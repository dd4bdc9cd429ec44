#pragma once

#include "engine/prelude.h"
#include "game/battle/flow/base_shoot_view.h"

// What a battle needs of the modes that it can be played in. A mode's screens derive from these.

class PlayerInfo;

class DungonManager {
 public:
  // The battle is a cell of the dungeon map.
  static inline bool IsDungon = false;
  // What each weapon may fire in one dungeon.
  static constexpr int kBulletsPerWeapon = 10;
};

class RankingManager {
 public:
  // The battle is a step of the time trial.
  static inline bool IsRanking = false;
};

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
  // For the shooter, once the gun is in hand.
  virtual void InitFireAnimLength() {}
  virtual void ShowCurBullets() {}
  virtual void OnModifyShootSpeed(float rate) {}
  // For a zombie that has been shot in the head.
  virtual void OnHeadShot() {}
};
