#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/rewards/reward_item_data.h"

// One prize on the slot machine's wheel, in a frame that tells its worth.
class SlotMachineItem : public Component {
 public:
  static void Describe(Type<SlotMachineItem>& type);

  void InitState(RewardItemData data, int id);
  // Whether the running light is on it.
  void UpdateSelect(bool able);
  // Whether it has been won.
  void UpdateComplete(bool able);

  int Id = 0;
  RewardItemData Data;

 private:
  void SetDollarIconBg(int count);
  void SetWeaponIconBg(int count);
  void ShowFrame(int count, int goodFrom, int bestFrom);

  Ref<SceneObject> IconB;
  Ref<SceneObject> IconA;
  Ref<SceneObject> IconS;
  Ref<SceneObject> SelectImg;
  Ref<SceneObject> CompleteImg;
  Ref<SceneObject> CompleteMask;
  Ref<SceneObject> Icon;
  Ref<Image> IconWeapon;
  Ref<Image> IconEquipment;
  Ref<SceneObject> itemBg;
  Ref<Text> StateTxt_Txt;
  Ref<SceneObject> StateImgTxt;
  Ref<Text> StateImgTxt_Txt;
};
