#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

class CardItem;

// A currency counter that can count up to a new amount.
class UICurrencyTextChange : public Component {
 public:
  static void Describe(Type<UICurrencyTextChange>& type);

  void RefreshCurrency(int amount);
  void RefreshCurrencyWithAnim(int amount);
  // Where the fly-ins aim: the counter's icon.
  Ref<SceneObject> icon() const;

 private:
  void Show(float amount);

  Ref<Text> currency;
  bool isChangeScale = false;
  int mCurNum = 0;
};

// The time left of the dungeon's period. A period that has never started starts here.
class DungonOpenTimeController : public Component {
 public:
  static void Describe(Type<DungonOpenTimeController>& type);

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void Show();

  Ref<Text> expiredTime;
  int mLeftTime = 0;
  float mLastDelta = 0;
};

// One card of the boss's box.
class DungonBossAwardItemCtrl : public Component {
 public:
  static void Describe(Type<DungonBossAwardItemCtrl>& type);

  void InitWeaponData(int weaponID, int preCount, int addCount);
  void InitFragmentData(int equipID, int preCount, int addCount);
  void InitGoldData(int addCount);
  void InitPointData(int addCount);
  void DisapearEffect();

 private:
  void OnDestroy() override;
  void PlayProgress();
  void Name(int textId);

  Ref<CardItem> mCardItem;
  float delayTime = 2;
  Tween ltd;
  Tween ltdPregress;
};
