/*
 * The screen shows a row of daily steps, each of which pays gold for one watched advertisement.
 * The profile's count for today drives it all: it picks the current step, sets the slider and
 * decides the next sum. PlayAds starts a request, OnReward pays and raises the count, and
 * RefreshDailyGold draws the row anew from the stored value.
 */
#include "game/rewards/daily_gold_ad_controller.h"

#include "engine/system/wall_clock.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/modes/rooms/practice_main_panel.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/cs_ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"

using tarsk::CSAdManager;

namespace {

constexpr float kWatchdogSeconds = 5;

// Does nothing as long as there is no ad manager.
void SetBannerVisible(bool visible) {
  if (pellam::AdManager::instance) pellam::AdManager::instance->SetBannerVisible(visible);
}

}  // namespace

REGISTER_COMPONENT(DailyGoldItemCtrl);
REGISTER_COMPONENT(DailyGoldAdController);

void DailyGoldItemCtrl::Describe(Type<DailyGoldItemCtrl>& type) {
  type.Field("goldNumber", &DailyGoldItemCtrl::goldNumber)
      .Field("indexNumber", &DailyGoldItemCtrl::indexNumber)
      .Field("ok", &DailyGoldItemCtrl::ok)
      .Field("curItemBg", &DailyGoldItemCtrl::curItemBg)
      .Field("curIndexBg", &DailyGoldItemCtrl::curIndexBg)
      .Field("signColor", &DailyGoldItemCtrl::signColor);
}

// An item is done, current or still to come. A done item shows its mark in place of its number,
// the current one has both backgrounds and dark text, and a later one has plain text.
void DailyGoldItemCtrl::InitData(int index, bool isCur, bool isBefore) {
  using Controller = DailyGoldAdController;
  goldNumber->SetNumber(CSAdManager::Instance().GetDailyGold(index));
  curItemBg->SetActive(isCur);
  curIndexBg->SetActive(isCur);
  if (isCur) {
    // signColor is optional. If the prefab has one, it takes the colour and the number keeps its
    // own.
    signColor ? signColor->SetColor(Controller::blackCol)
              : indexNumber->SetColor(Controller::blackCol);
    goldNumber->SetColor(Controller::blackCol);
  } else {
    signColor ? signColor->SetColor(Controller::yellowCol) : indexNumber->SetColor(Color::White());
    goldNumber->SetColor(Color::White());
  }
  ok->SetActive(isBefore);
  indexNumber->object()->SetActive(!isBefore);
}

void DailyGoldAdController::Describe(Type<DailyGoldAdController>& type) {
  type.Field("btnAd", &DailyGoldAdController::btnAd)
      .Field("itemCtrls", &DailyGoldAdController::itemCtrls)
      .Field("slider", &DailyGoldAdController::slider)
      .Field("btnClose", &DailyGoldAdController::btnClose)
      .Field("goLoading", &DailyGoldAdController::goLoading)
      .Field("goPlay", &DailyGoldAdController::goPlay);
}

void DailyGoldAdController::Start() {
  btnAd->onClick.Add(Bind(&DailyGoldAdController::PlayAds));
  btnClose->onClick.Add(Bind(&DailyGoldAdController::CloseUI));
  RefreshDailyGold();
  goPlay->SetActive(true);
  goLoading->SetActive(false);
}

// The panel may be empty, which is why each later use tests it. The banner stays hidden until
// CloseUI brings it back.
void DailyGoldAdController::Show(Ref<PracticeMainPanel> parent) {
  mParentPanel = std::move(parent);
  SetBannerVisible(false);
}

void DailyGoldAdController::RefreshDailyGold() {
  const int done = Profile().TodayCount();
  // The count is also the index of the current step: with 2 done, items 0 and 1 are marked, item 2
  // is current and the others wait.
  for (int i = 0; i < std::ssize(itemCtrls); ++i) itemCtrls[i]->InitData(i, i == done, i < done);
  slider->SetValue(static_cast<float>(done) * kStepShare);
  // Once every step is done, the button looks as spent as it is.
  btnAd->SetInteractable(done < std::ssize(itemCtrls));
}

// The watchdog and the tip of a missing advertisement are those of every watch button.
void DailyGoldAdController::PlayAds() {
  // goLoading is the spinner handed to the request below, so while it shows, a further click is
  // ignored.
  if (!CSAdManager::Instance().CanPlayTodayGoldAD() || !pellam::AdManager::IsInitialized() ||
      goLoading->activeSelf()) {
    return;
  }
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::GetGold,
                                      .watchdogSeconds = kWatchdogSeconds,
                                      .spinner = goLoading,
                                      .label = goPlay,
                                      .buttons = {btnAd},
                                      .logsReward = false,
                                      .onReward = Bind(&DailyGoldAdController::OnReward)});
}

void DailyGoldAdController::OnReward() {
  const int done = Profile().TodayCount();
  // Uses the count from before it is raised, so the sum is the one on the current item: with 2
  // done, step 2 is paid and the count becomes 3.
  const int gold = CSAdManager::Instance().GetDailyGold(done);
  Profile().ChangeDollars(gold, "daily gold");
  if (mParentPanel) mParentPanel->SetCoins();
  // The same text that the day check compares.
  Profile().SetTodayTime(WallClock::Today().ToString());
  Profile().SetTodayCount(pellam::data::Sum(done, 1));
  // Has to follow the storing of the new count, since it reads the profile again.
  RefreshDailyGold();
  // Asked only after the day and the count are stored, so the answer concerns the next step and
  // not the one just paid.
  if (mParentPanel && !CSAdManager::Instance().CanPlayTodayGoldAD()) mParentPanel->HideDailyGold();
}

void DailyGoldAdController::CloseUI() {
  Destroy(object());
  // Takes back what Show did to the banner.
  SetBannerVisible(true);
  if (mParentPanel) mParentPanel->ShowWeaponList(true);
}
