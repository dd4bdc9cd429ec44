/*
 * Turns a treasure row and the player's progress into the look and the click of one box. InitData
 * picks the prices by index and settles mIsObtain, which then decides the red sign and what
 * OnBtnClick does. A box that can be obtained opens the award screen and removes the lobby view,
 * while any other click only broadcasts a request for the prize tip. Hide and HideBar record the
 * fold in openState, which InitData reads, so the fold should be set first.
 */
#include "game/rewards/treasure/treasure_box_ctrl.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/treasure/treaseure_manager.h"
#include "game/rewards/treasure/treasure_award_controller.h"

namespace {

constexpr int kStar = static_cast<int>(Global::TreasureExchangeType::Star);

}  // namespace

REGISTER_COMPONENT(TreasureBoxCtrl);

void TreasureBoxCtrl::Describe(Type<TreasureBoxCtrl>& type) {
  using Self = TreasureBoxCtrl;
  type.Field("index", &Self::index)
      .Field("barBg", &Self::barBg)
      .Field("bar", &Self::bar)
      .Field("canGet", &Self::canGet)
      .Field("noGet", &Self::noGet)
      .Field("getDone", &Self::getDone)
      .Field("star", &Self::star)
      .Field("crown", &Self::crown)
      .Field("number", &Self::number)
      .Field("btn", &Self::btn)
      .Field("redSign", &Self::redSign);
}

void TreasureBoxCtrl::Start() { btn->onClick.Add(Bind(&TreasureBoxCtrl::OnBtnClick)); }

// With a start of 10 and a cost of 30, a total of 20 gives 0.5. A total of 5 gives -0.25, so the
// result can leave the range 0 to 1.
float TreasureBoxCtrl::Fill(int total, int start, int cost) {
  const int span = cost - start;
  // Without a real span the division would fail or change sign, so the bar is simply full or
  // empty.
  if (span <= 0) return total >= cost ? 1 : 0;
  return static_cast<float>(total - start) / static_cast<float>(span);
}

void TreasureBoxCtrl::InitData(const pellam::TreasureBoxDefine* data, const Ref<GameView>& gv) {
  if (!data) return;
  redSign->SetActive(false);
  mGv = gv;
  mGunID = data->gunID;
  // Each box's progress starts at the price of the box before it; the first starts at
  // oldexchanageCount. An index outside 1 to 3 leaves the numbers as they were.
  if (index == 1) {
    mCostNum = data->exchangeCount1;
    mPreCostNum = data->oldexchanageCount;
    mFragmentNum = data->fragmentCount1;
  } else if (index == 2) {
    mCostNum = data->exchangeCount2;
    mPreCostNum = data->exchangeCount1;
    mFragmentNum = data->fragmentCount2;
  } else if (index == 3) {
    mCostNum = data->exchangeCount3;
    mPreCostNum = data->exchangeCount2;
    mFragmentNum = data->fragmentCount3;
  }
  number->SetNumber(mCostNum);
  star->SetActive(data->exchangeType == kStar);
  crown->SetActive(data->exchangeType != kStar);
  canGet->SetActive(false);
  noGet->SetActive(false);
  getDone->SetActive(false);

  bar->object()->SetActive(true);
  // The opened bit is tested before the total, so an opened box stays done whatever the player's
  // total is.
  if (CheckBit(Profile().GetTreasureState(mGunID), index - 1) == 1) {
    mIsObtain = ObtainState::Obtained;
    getDone->SetActive(true);
    bar->SetFill(1);
  } else {
    const int total = TreaseureManager::Instance().TotalFor(data->exchangeType);
    bar->SetFill(Fill(total, mPreCostNum, mCostNum));
    mIsObtain = total < mCostNum ? ObtainState::NoObtain : ObtainState::CanObtain;
    (total < mCostNum ? noGet : canGet)->SetActive(true);
    ShowRedSign();
  }
  // The bar was switched on above, which would show it in a folded panel.
  if (!openState) bar->object()->SetActive(false);
}

void TreasureBoxCtrl::Hide(bool flag) {
  object()->SetActive(!flag);
  openState = !flag;
  bar->object()->SetActive(!flag);
  if (!flag) ShowRedSign();
}

// Unlike Hide, this leaves the box itself visible and takes away only its progress bar.
void TreasureBoxCtrl::HideBar(bool flag) {
  openState = !flag;
  barBg->SetActive(!flag);
  bar->object()->SetActive(!flag);
  if (!flag) ShowRedSign();
}

void TreasureBoxCtrl::OnBtnClick() {
  // Clicks do nothing until InitData has supplied a treasure and the lobby view.
  if (mGunID <= 0 || !mGv) return;
  if (mIsObtain != ObtainState::CanObtain) {
    return EventBus::Broadcast(kShowGunTip, mGunID, mFragmentNum, object()->localPosition());
  }
  PlaySound("UI_BUTTON");
  UIManager::CancelCurrCoroutine();
  // The award screen rebuilds the lobby, whose coins must not be lost meanwhile.
  UIManager::HandleTempCurrency();
  const auto award = CreateObject<TreasureAwardController>("UnPack/TreasureCanvas");
  // The lobby is destroyed only after this check, so a failed creation leaves the player where
  // they were.
  if (!award) return;
  award->OpenBox(mGunID, mFragmentNum, index);
  Global::SetCurrLevel(0);
  if (mGv->uiBookMarkPanel) Destroy(mGv->uiBookMarkPanel->object());
  Destroy(mGv->object());
}
