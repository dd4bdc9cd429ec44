#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"
#include "game/data/local/battle_parameters.h"

class CountdownSettlement;
class SuggestToBuyInfo;
class UnlockPanel3D;
class UnlockProgressInfo;

// The result screen with level rewards ("UnPack/WinOrLosePanel"): the balances, the level's
// first-win reward, an offer of a weapon to buy, the parachute and the way on; or the score and a
// retry.
class WinOrLosePanel : public Component {
 public:
  static void Describe(Type<WinOrLosePanel>& type);

  // `tryMore` plays the same level again.
  void showWinOrLose(Orv::Data::PlayerShootParam param, Action<> tryMore);
  // Shows the dollar and diamond balances anew.
  void SetCurrency();
  // Asks the offer box for a weapon to suggest.
  void ShowPurchaseTips();
  // Hides the reward's carousel while a bought weapon is presented over it.
  void SetScrollViewActive(bool shown);

  // While the reward's weapons are listed, back closes them first.
  bool isUnlockWeapon = false;

 private:
  void OnCreate() override;
  void Start() override;

  bool won() const { return param_.winLose == Orv::Data::WinOrLose::Win; }
  void ShowWonButtons(bool shown);
  void PlayParachute();
  void SetWeaponUnLock();
  void InitSliderVaule(int level);
  void CurrCuttingAniPlay(int level);
  void OpenRewardBox();
  void ShowUnlockPanel();
  void enterLevelOnClick();
  void Replay();
  void BackBtnOnClick();
  void OnClickReward();
  void LevelSwitch(int level);

  Ref<Text> txtScoreFail;
  Ref<Text> CoinTxt;
  Ref<Text> diamondTxt;
  Ref<Button> replay_Win;
  Ref<Button> NextLevelBtn;
  Ref<Button> btnBack;
  Ref<Button> nextLevelBtnCountDown;
  Ref<Button> CurrentLevelBtn;
  Ref<Button> fail_Home;
  Ref<Button> btnReward;
  Ref<SceneObject> WinState;
  Ref<SceneObject> FailState;
  Ref<UnlockPanel3D> unlockPanel3D;
  Ref<Animation> winAni;
  // The bar up to level 20, and after it.
  Ref<UnlockProgressInfo> sliderOne;
  Ref<UnlockProgressInfo> sliderSecond;
  Ref<UnlockProgressInfo> slider;
  Ref<CountdownSettlement> settle;
  Ref<SuggestToBuyInfo> suggestToBuy;

  Orv::Data::PlayerShootParam param_;
  Action<> doJob;
  int currLevel = 0;
  int MaxLevel = 0;
  Global::RewardedItemType itemType = Global::RewardedItemType::WeaponItem;
  int dollarsReward = 0;
  int diamondReward = 0;
  bool isUnlock = false;
};
