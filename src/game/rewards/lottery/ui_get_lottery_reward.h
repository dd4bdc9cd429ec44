#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/rewards/lottery/lottery_panel_contrl.h"

class LotteryRewardItem;

// "Prefabs/UI/UIGetLotteryReward", made by the lottery panel over itself after each draw. Every
// card pays as it is made; three cards fly in one by one and may be doubled by an advertisement,
// ten pop up in a grid. Collect flies them away and closes.
class UIGetLotteryReward : public Component {
 public:
  static void Describe(Type<UIGetLotteryReward>& type);

  // Makes the cards and reveals them. Call it once, straight after making the screen.
  void OnInit(LotteryPanelContrl::LotteryType type);
  // A card has been revealed; after the last one the buttons come.
  void ShowBtn(const Ref<LotteryRewardItem>& item);
  // A collected card of either draw has arrived.
  void HidePanel(const Ref<LotteryRewardItem>& item);
  int IndexOf(const LotteryRewardItem& item) const;

  Ref<LotteryPanelContrl> lotteryContrl;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::vector<Ref<LotteryRewardItem>> CreatLotteryRewardItems();
  // The sixth card starts the second row, which the grid lifts into view.
  void LiftSecondRow(const Ref<LotteryRewardItem>& item);
  void OnClickBtnGet3();
  void OnClickBtn3Ad();
  void OnAdComplete();
  void OnAdFailed();
  void OnClickBtnGet10();
  void StackTenCards();
  void CollectAll(float interval);
  void Close();

  LotteryPanelContrl::LotteryType curType = LotteryPanelContrl::LotteryType::None;
  std::vector<Ref<LotteryRewardItem>> mLotteryRewardItems;
  Ref<SceneObject> goLottery3;
  Ref<SceneObject> goLottery10;
  Ref<SceneObject> goLotteryItem3;
  Ref<SceneObject> goLotteryItem10;
  Ref<SceneObject> goLotter3TitleBtn;
  Ref<SceneObject> goLotter10TitleBtn;
  Ref<Button> btnLotteryGet3;
  Ref<Button> btnLotteryAd3;
  Ref<Button> btnLotteryGet10;
  Ref<SceneObject> BtnLoading;
  Ref<SceneObject> lottery3StartPos;
  Ref<SceneObject> cardPosContent;
  Ref<SceneObject> lottery10Content;
  Ref<SceneObject> lotteryEndPos;
  float delayTime = 0.1f;
  Tween ltdCanvasGroup;
  Tween ltdItemCanvasGroup;
  Tween ltdContent;
};
