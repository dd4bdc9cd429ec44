#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"

enum class SettleRewardType { Box, Key, Coin, Weapon };

// A reward's marker on the result screen's path ("UnPack/BattleResultItem").
class BattleResultItem : public Component {
 public:
  static void Describe(Type<BattleResultItem>& type);

  void Init(int dot, SettleRewardType kind);
  void SetDone(bool done);
  // The moment at which the reward is reached.
  void Play();

  int Index = 0;
  SettleRewardType ItemType = SettleRewardType::Box;

 private:
  Ref<SceneObject> LookOf(SettleRewardType kind) const;

  // All but the weapon have two children: the look before the reward is taken, and after.
  Ref<SceneObject> Box;
  Ref<SceneObject> Key;
  Ref<SceneObject> Coin;
  Ref<SceneObject> weapon;
  Ref<Animation> Anim;
};
