#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

class PlayerInfo;
class TargetObject;

// The banner that counts the head shots of a room battle. It stays up a while after the last one.
class HeadShotCtrl : public Component {
 public:
  static void Describe(Type<HeadShotCtrl>& type);

  void OnHeadShot(const Ref<PlayerInfo>& player);

 private:
  void Update() override;
  void WriteCount(int count);

  Ref<Text> headShotCount;
  Ref<Animation> mAni;
  Ref<SceneObject> point;
  float timer = 5;
  float curTime = 0;
  bool isShow = false;
};

// The player's life in a room battle. A second bar trails the first, in real time, so that it
// also moves while the game stands still.
class PlayerHpBarCtrl : public Component {
 public:
  static void Describe(Type<PlayerHpBarCtrl>& type);

  void SetPlayerHp(float curHp);
  float shown() const { return playerHpSlider->value(); }

 private:
  void Update() override;

  Ref<Slider> playerHpSlider;
  Ref<Slider> interiorSlider;
  float timeTakenDuringLerp = 1;
  float timeStartedLerping = 0;
  bool isLerping = false;
  float fromValue = 0;
  float toValue = 0;
};

// The life bar over a monster of a room battle, shown from its first wound.
class PracticeHeamalStrans : public Component {
 public:
  static void Describe(Type<PracticeHeamalStrans>& type);

  void Init(const Ref<TargetObject>& target);
  void OnMonsterAttacked(int life);
  void OnMonsterDie();

 private:
  void LateUpdate() override;

  Ref<Slider> enemyHp;
  Ref<Slider> enemyHpBg;
  Ref<SceneObject> mObj;
  Ref<TargetObject> targetObj;
  int monsterLife = 0;
  bool isInit = false;
  bool isAttacked = false;
  Tween mTrail;
};
