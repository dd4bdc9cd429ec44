#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/rewards/box/reward_box_item.h"
#include "game/rewards/reward_item_data.h"

enum class RewardBoxType { Normal, Ad, Level5or10 };

// "UnPack/RewardBoxView": a box on the level path opens, its card flies out and is paid, and a
// button leads on to the next level. A box with further cards opens again for an advertisement.
class RewardBoxViwe : public Component {
 public:
  static void Describe(Type<RewardBoxViwe>& type);

  // Before the box opens, these give it up to four rewards in place of its one sum of dollars.
  void InitRewardWithWeaponAndEquip(int maxRewardCount);
  void InitRewardWithWeaponAndEquipAndItem(int levelID, int maxRewardCount);

  // Whatever the player has earned but not yet seen land is paid on leaving.
  void OnNextLevel();
  void OnClose();

  // Set by the opener, and used up by the next-level button.
  static inline Action<> OnNextLevelAction;
  // The opener's weapon model, which is shown again when the box goes.
  Ref<SceneObject> curWeapon;
  // A box that opens only once. If it is filled with fragments, it holds a whole weapon.
  bool IsLevel5or10 = true;

 private:
  void Start() override;
  void OnDestroy() override;

  void InitRewardItem();
  void InitData(std::vector<RewardItemData> rewards);
  Task Open();
  Task OpenAgain();
  void ShowButtons();
  Task PlayOpenBoxAnim(RewardBoxType type);
  Task PlayFlyAnim(RewardBoxType type);
  Task FlyFirstCard();
  Task FlyFurtherCard(int index);
  Tween ComeOut(const Ref<SceneObject>& card, float seconds);
  Tween MoveAside(int index);
  void PlaySettleFx();
  void SetBoxTxt(int count);

  // Pays the rewards up to that position, each once.
  void GetReward(int index);
  void OnPurchaseClose();
  void PlayRewardAd();
  void AdSuccess();

  Ref<SceneObject> Container;
  Ref<SceneObject> Box_Open;
  Ref<SceneObject> Box_Close;
  Ref<SceneObject> Box_OpenImg;
  Ref<Text> Box_OpenTxt;
  Ref<Animation> Anim;
  Ref<SceneObject> Fx_Box;
  Ref<Button> BtnAd;
  Ref<SceneObject> BtnLoading;
  Ref<Button> BtnNext;

  std::vector<RewardItemData> Datas;
  std::vector<Ref<RewardBoxItem>> ItemList;
  std::vector<int> MaxRewardWeapon;
  int earnedCount = 1;
  int paidCount = 0;
};
