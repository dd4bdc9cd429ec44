#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "game/rewards/box/reward_box_item.h"

// "UnPack/SlotMachineReward": pays the prizes of one round at once, deals their cards, and offers
// a weapon that they complete.
class SlotMachineReward : public Component {
 public:
  static void Describe(Type<SlotMachineReward>& type);
  void OnShow(std::vector<RewardItemData> datas);

 private:
  Task Deal(Ref<RewardBoxItem> card, float delay);
  void OnRevealed();
  void OnPurchaseSuccess(int weaponId);
  void OnGetClick() { Destroy(object()); }

  Ref<SceneObject> Container;
  Ref<Button> BtnGet;
  Ref<SceneObject> goFx;

  std::vector<RewardItemData> Datas;
  std::vector<int> MaxRewardWeapon;
};
