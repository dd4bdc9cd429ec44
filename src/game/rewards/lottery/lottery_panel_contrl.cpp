/*
 * Sells draws of three or ten cards and lists their odds. A paid click goes through
 * OnClickLottery, which checks the balance, while the advertisement button sets curType itself;
 * both end in OnClickConfirmPanelGet, which draws the cards into lotteryList and opens the reward
 * screen. Each draw picks by weight among the rows whose fragments the player can still collect.
 * The list of odds is built from the whole table when it is first opened.
 */
#include "game/rewards/lottery/lottery_panel_contrl.h"

#include "engine/messaging/event_bus.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/rewards/lottery/lottery_btn_contrl.h"
#include "game/rewards/lottery/ui_get_lottery_reward.h"
#include "game/services/pyx_ext.h"

using pellam::PyxExt;
using pellam::RewardDatasDefine;

namespace {

constexpr char kRefreshEvent[] = "REFRESH_LOTTERY_PANEL_INFO";
constexpr int kShortageText = 113002;
constexpr Vec3 kShortageTipAt{1, 1, 1};
constexpr int kWeaponFragments = 0;
constexpr int kMateFragments = 1;

bool CanStillGain(const RewardDatasDefine& row) {
  // The reward type decides which table and which fragment count RewardID refers to. A row whose
  // item is unknown, already at its maximum or of another type is left out of the draw.
  if (row.RewardType == kMateFragments) {
    const auto equipment = Tables().GetMateEquipmentByID(row.RewardID);
    return equipment && Profile().GetEquipmentFragments(row.RewardID) < equipment->maxFragmentCount;
  }
  if (row.RewardType == kWeaponFragments) {
    const auto weapon = Tables().GetWeaponByid(row.RewardID);
    return weapon && Profile().GetFragmentCounts(row.RewardID) < weapon->maxFragmentCount;
  }
  return false;
}

int PriceOf(LotteryPanelContrl::LotteryType type) {
  // Everything but Lottery_3 costs the price of ten, even None, which OnClickConfirmPanelGet turns
  // away before it charges.
  return type == LotteryPanelContrl::LotteryType::Lottery_3 ? LotteryPanelContrl::lottery3Gold
                                                            : LotteryPanelContrl::lottery10Gold;
}

}  // namespace

REGISTER_COMPONENT(LotteryPanelContrl);

void LotteryPanelContrl::Describe(Type<LotteryPanelContrl>& type) {
  using Self = LotteryPanelContrl;
  type.Field("btnLottery3", &Self::btnLottery3)
      .Field("btnLottery10", &Self::btnLottery10)
      .Field("btnAD10", &Self::btnAD10)
      .Field("btnClose", &Self::btnClose)
      .Field("textDollars", &Self::textDollars)
      .Field("textTalents", &Self::textTalents)
      .Field("goTip", &Self::goTip)
      .Field("goTipContent", &Self::goTipContent)
      .Field("goTipItem", &Self::goTipItem)
      .Field("btnTipClose", &Self::btnTipClose)
      .Field("btnTip3", &Self::btnTip3)
      .Field("btnTip10", &Self::btnTip10);
}

std::vector<RewardDatasDefine> LotteryPanelContrl::GetValidRewardDatas() {
  std::vector<RewardDatasDefine> rows;
  for (const RewardDatasDefine& row : Tables().RewardDatas) {
    if (CanStillGain(row)) rows.push_back(row);
  }
  return rows;
}

int LotteryPanelContrl::GetAllWeight(const std::vector<RewardDatasDefine>& rows) {
  int sum = 0;
  for (const RewardDatasDefine& row : rows) sum = pellam::data::Sum(sum, row.RewardWeights);
  return sum;
}

const RewardDatasDefine& LotteryPanelContrl::PickByRoll(const std::vector<RewardDatasDefine>& rows,
                                                        int roll) {
  // The first row also wins a roll of 0, so it gains one chance and the last row loses one.
  int reached = 0;
  // Returns the first row whose running sum reaches the roll. Weights 10, 30 and 60 give rolls
  // from 0 to 99: 0 to 10 pick the first row, 11 to 40 the second and 41 to 99 the third.
  for (const RewardDatasDefine& row : rows) {
    reached = pellam::data::Sum(reached, row.RewardWeights);
    if (reached >= roll) return row;
  }
  // Needs at least one row; GetRewardsInfo makes sure of that.
  return rows.back();
}

std::vector<RewardDatasDefine> LotteryPanelContrl::GetRewardsInfo(int count) {
  std::vector<RewardDatasDefine> drawn;
  // Fragments are paid only when the cards are made, so the pool is the same for every card.
  const std::vector<RewardDatasDefine> rows = GetValidRewardDatas();
  // With nothing left to collect the result is empty, whatever `count` was.
  if (rows.empty()) return drawn;
  const int allWeight = GetAllWeight(rows);
  // Each card is rolled on its own, so one row can come up several times. If all weights are 0 the
  // roll is 0 and the first row wins.
  for (int card = 0; card < count; ++card)
    drawn.push_back(PickByRoll(rows, allWeight > 0 ? Random::Range(0, allWeight) : 0));
  return drawn;
}

std::string LotteryPanelContrl::OddsText(int weight, int allWeight) {
  // The conversion to float comes first, so neither the product nor the division is done in whole
  // numbers. A weight of 30 in 400 gives "7.50%"; a total of 0 gives "0.00%".
  const float share = allWeight > 0 ? static_cast<float>(weight) * 100 / allWeight : 0;
  return Format("{0}{1}", Format("{0:F2}", share), "%");
}

void LotteryPanelContrl::OnCreate() {
  EventBus::AddPermanent(kRefreshEvent, Bind(&LotteryPanelContrl::RefreshDollarAndTalent));
  const Ref<SceneObject> shop = Scenes::Find("CameraShop");
  // Without that object or its camera, the canvas keeps the camera it has.
  if (const Ref<Camera> camera = shop ? shop->GetComponent<Camera>() : nullptr)
    GetComponent<Canvas>()->camera = camera;
}

void LotteryPanelContrl::Start() {
  RefreshDollarAndTalent();
  // This line is the pattern that BuildOdds copies, so it stays hidden itself and the copies are
  // turned on one by one.
  goTipItem->SetActive(false);
  goTip->SetActive(false);
  btnTipClose->onClick.Add(Bind([this] { goTip->SetActive(false); }));
  // Each tip button passes its own object, from which OnClickTip takes the height of the list.
  btnTip3->onClick.Add(Bind(&LotteryPanelContrl::OnClickTip, btnTip3->object()));
  btnTip10->onClick.Add(Bind(&LotteryPanelContrl::OnClickTip, btnTip10->object()));
  // Relies on the template: the second child of each lottery button must carry the price text.
  btnLottery3->object()->Child(1)->GetComponent<Text>()->SetNumber(lottery3Gold);
  btnLottery10->object()->Child(1)->GetComponent<Text>()->SetNumber(lottery10Gold);
  btnLottery3->onClick.Add(Bind(&LotteryPanelContrl::OnClickLottery, LotteryType::Lottery_3));
  btnLottery10->onClick.Add(Bind(&LotteryPanelContrl::OnClickLottery, LotteryType::Lottery_10));
  btnClose->onClick.Add(Bind(&LotteryPanelContrl::OnClickClose));
}

void LotteryPanelContrl::OnDestroy() { lotteryList.clear(); }

Ref<LotteryBtnContrl> LotteryPanelContrl::lotteryBtnContrl() const {
  // The advertisement button must carry a LotteryBtnContrl, as the callers use the result
  // unchecked.
  return btnAD10->GetComponent<LotteryBtnContrl>();
}

void LotteryPanelContrl::RefreshDollarAndTalent() {
  textDollars->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
  textTalents->SetNumber(Profile().GetTalentPoint());
}

void LotteryPanelContrl::OnClickLottery(LotteryType type) {
  PlaySound("UI_BUTTON");
  // Drops a pending advertisement request before curType changes, since its reward would set
  // curType to Lottery_10 and open a free draw as well.
  lotteryBtnContrl()->CanelAdRequset();
  curType = type;
  // A balance equal to the price is enough. This is the only check, as OnClickConfirmPanelGet
  // takes the money without looking at the balance.
  if (Profile().dollars() < PriceOf(type))
    return AlertTips::ShowTips(Global::GetLanguage(kShortageText), kShortageTipAt);

  OnClickConfirmPanelGet(false);
  if (type == LotteryType::Lottery_3) {
    PyxExt::OnLottery3();
  } else {
    PyxExt::OnLottery10();
  }
  PyxExt::OnLottery();
}

void LotteryPanelContrl::OnClickConfirmPanelGet(bool isAd) {
  // curType must have been set by a paid click or by the advertisement button; otherwise nothing
  // is charged or drawn.
  if (curType == LotteryType::None) return Log::Error("exist error :OnClickConfirmPanelGet");
  if (!isAd) {
    Profile().ChangeDollars(-PriceOf(curType), "lottery ad gold");
    RefreshDollarAndTalent();
  }
  lotteryList = GetRewardsInfo(curType == LotteryType::Lottery_3 ? 3 : 10);
  const auto screen = CreateObject<UIGetLotteryReward>("Prefabs/UI/UIGetLotteryReward", object());
  // The cards are already drawn and the link back to this panel is set before OnInit, so both are
  // in place when the screen sets itself up.
  screen->lotteryContrl = Ref<LotteryPanelContrl>(this);
  screen->OnInit(curType);
}

void LotteryPanelContrl::OnClickTip(const Ref<SceneObject>& trans) {
  PlaySound("UI_BUTTON");
  // Only its height: the list is nearly as wide as the screen.
  const Vec3 box = goTipContent->position();
  goTipContent->SetPosition({box.x, trans->position().y, box.z});
  // Does its work on the first opening only; later ones just move the list and show it again.
  BuildOdds();
  goTip->SetActive(true);
}

void LotteryPanelContrl::BuildOdds() {
  // The flag is set before the lines are made, so a second opening doesn't add them all again.
  if (std::exchange(isInit, true)) return;
  // Capped rows count too, so that the shares always make up the whole.
  int allWeight = 0;
  // The total needs a pass of its own, because even the first line's share depends on it.
  for (const RewardDatasDefine& row : Tables().RewardDatas)
    allWeight = pellam::data::Sum(allWeight, row.RewardWeights);
  for (const RewardDatasDefine& row : Tables().RewardDatas) {
    // The copy goes under the pattern's own parent. Its first child must hold the name and its
    // second the share.
    const Ref<SceneObject> line = Instantiate(goTipItem, goTipItem->parent());
    line->Child(0)->GetComponent<Text>()->SetText(row.Name);
    line->Child(1)->GetComponent<Text>()->SetText(OddsText(row.RewardWeights, allWeight));
    line->SetActive(true);
  }
}

void LotteryPanelContrl::OnClickClose() {
  PlaySound("UI_BUTTON");
  // Ends a pending advertisement request while the button still exists, so that its reward doesn't
  // arrive for a closed panel.
  lotteryBtnContrl()->CanelAdRequset();
  UIBookMarkPanel::ReturnToMap();
  Destroy(object());
}
