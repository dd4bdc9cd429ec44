#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

// One cell of the draw's strip: a picture, and the coin multiplier or the weapon's power or grade.
class RewardItemRollCtrl : public Component {
 public:
  static void Describe(Type<RewardItemRollCtrl>& type);

  void SetRewardNativeSize(int weaponID, const Asset<Sprite>& icon);
  void SetReward80size(int weaponID, const Asset<Sprite>& icon);

 private:
  void DisplayWeaponAttribute(int weaponId);

  Ref<Image> rewardIcon;
  Ref<Text> goldNum;
  Ref<SceneObject> goldNumIcon;
  Ref<Text> weaponPower;
  Ref<SceneObject> weaponPowerIcon;
  Ref<Image> grade;
};
