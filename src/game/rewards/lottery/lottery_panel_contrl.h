#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/records/mode_records.h"

class LotteryBtnContrl;

// "Prefabs/UI/LotteryPanel": the gold lottery. Dollars buy three or ten cards of weapon or mate
// fragments, and an advertisement buys ten twice a day. The cards are drawn here and shown, and
// paid, by the result screen.
class LotteryPanelContrl : public Component {
 public:
  enum class LotteryType { None, Lottery_3, Lottery_10 };

  static constexpr int lottery3Gold = 1500;
  static constexpr int lottery10Gold = 5000;

  static void Describe(Type<LotteryPanelContrl>& type);

  // The rows that a card may show now: those whose fragments the player does not yet hold in full.
  static std::vector<pellam::RewardDatasDefine> GetValidRewardDatas();
  // Up to `count` cards, each drawn by weight from the rows that may be drawn.
  static std::vector<pellam::RewardDatasDefine> GetRewardsInfo(int count);
  static int GetAllWeight(const std::vector<pellam::RewardDatasDefine>& rows);
  // The row that a roll of 0 to the total weight less one picks.
  static const pellam::RewardDatasDefine& PickByRoll(
      const std::vector<pellam::RewardDatasDefine>& rows, int roll);
  // A row's share of the whole table, as the odds list shows it: "16.67%".
  static std::string OddsText(int weight, int allWeight);

  void OnClickLottery(LotteryType type);
  // Draws `curType`'s cards and opens the result screen; nothing is paid for an advertisement.
  void OnClickConfirmPanelGet(bool isAd);
  void OnClickTip(const Ref<SceneObject>& trans);
  void OnClickClose();
  void RefreshDollarAndTalent();

  LotteryType curType = LotteryType::None;
  // The rows of the latest draw, in the order drawn.
  std::vector<pellam::RewardDatasDefine> lotteryList;

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void BuildOdds();
  Ref<LotteryBtnContrl> lotteryBtnContrl() const;

  bool isInit = false;
  Ref<Button> btnLottery3;
  Ref<Button> btnLottery10;
  Ref<Button> btnAD10;
  Ref<Button> btnClose;
  Ref<Text> textDollars;
  Ref<Text> textTalents;
  Ref<SceneObject> goTip;
  Ref<SceneObject> goTipContent;
  Ref<SceneObject> goTipItem;
  Ref<Button> btnTipClose;
  Ref<Button> btnTip3;
  Ref<Button> btnTip10;
};
