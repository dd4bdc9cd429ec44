#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/rewards/reward_item_data.h"

class SlotMachineItem;

// The phase of a spin.
enum class LotteryStatus { None, Accelerate, UniformSpeed, SlowDown, FindTarget };
// What the draw button does.
enum class LotteryType { None, Key, Ad, Over };

// "UnPack/SlotMachine": three keys buy three spins of a light round a wheel of prizes, and an
// advertisement buys three more. Prizes and targets are drawn when it opens; the spins reveal them.
class SlotMachineView : public Component {
 public:
  static constexpr int MaxPlayCount = 3;
  static constexpr int kKeysPerRound = 3;

  static void Describe(Type<SlotMachineView>& type);

  // The opener's weapon model, which is shown again when the machine goes.
  Ref<SceneObject> curWeapon;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Validate() const override;

  void InitStatus();
  void OnDrawClick();
  void OnClose();
  void BtnEnabled(bool able) { DrawBtnEnabled = able; }
  void UpdateBtnStatus(LotteryType status);
  void ShowKeys(int keys);

  void PlayKeysAnim();
  Task FlyKey(float delay);
  void SpendKeys();
  void PlayRewardAd();
  void OnAdRewarded();
  float PlayAddKeysAnim();

  void PlayMachine();
  void UpdateLtyStatus(LotteryStatus status);
  void SelectNext();
  void SelectOver();
  void ClearState();
  void SelectComplete();
  void TipOfReward(LotteryType status);
  int TargetOf(LotteryType round, int spin) const;

  Ref<Button> BtnDraw;
  Ref<Button> BtnClose;
  Ref<SceneObject> BtnLoading;
  Ref<Button> BtnRocker;
  std::vector<Ref<SlotMachineItem>> Items;
  Ref<SceneObject> KeyImg;
  Ref<Text> KeyCountTxt;
  Ref<SceneObject> BtnStateDrawEN;
  Ref<SceneObject> BtnStateDrawAgainEN;
  Ref<SceneObject> BtnStateClose;
  Ref<SceneObject> KeyAnimEndPos;
  Ref<Animation> Anims;

  // The wheel items to stop on: the key round's, then the advertisement round's.
  std::vector<int> ResList;
  LotteryStatus LtyStatus = LotteryStatus::None;
  LotteryType BtnStatus = LotteryType::None;
  bool DrawBtnEnabled = true;
  Tween Machineltd;
  // Frames between two steps of the light.
  float SpeedNum = 0;
  // The light steps when the spin's frame count, SumFrame, passes DisFrame.
  float DisFrame = 0;
  float SumFrame = 0;
  int CurrId = 0;
  int TargId = 0;
  int PlayCount = 0;
};
