/*
 * Runs a countdown offer that ends either in a second life or in the final death. Show hands over
 * the view, which also marks the offer as open: Update and PlayMotivationalAds do nothing without
 * it. A reward leads to Relive, while the close button and a failed advertisement both lead to
 * OnClose. Both endings go through Leave, which brings the banner back and destroys the object.
 */
#include "game/rewards/relive_ad_controller.h"
#include "game/modes/rooms/practice_shoot_view.h"

#include "game/modes/mode_contracts.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"

using pellam::AdManager;

namespace {

void SetBannerVisible(bool visible) {
  if (AdManager::instance) AdManager::instance->SetBannerVisible(visible);
}

}  // namespace

REGISTER_COMPONENT(ReliveAdController);

void ReliveAdController::Describe(Type<ReliveAdController>& type) {
  type.Field("mBtnRelive", &ReliveAdController::mBtnRelive)
      .Field("btnClose", &ReliveAdController::btnClose)
      .Field("countDown", &ReliveAdController::countDown)
      .Field("goLoading", &ReliveAdController::goLoading)
      .Field("goPlay", &ReliveAdController::goPlay);
}

void ReliveAdController::OnCreate() {
  mBtnRelive->onClick.Add(Bind(&ReliveAdController::PlayMotivationalAds));
  btnClose->onClick.Add(Bind(&ReliveAdController::OnClose));
  goLoading->SetActive(false);
}

void ReliveAdController::Show(Ref<PracticeShootView> view) {
  SetBannerVisible(false);
  mView = view;
  countDown->SetNumber(countDownTime);
  mLastUpdate = Time::preciseReal();
}

// The offer stays open when the count has run out.
void ReliveAdController::Update() {
  // Measured in real time, so the count runs on whatever the time scale is. A step needs more than
  // one second since the last; at 0 the counting stops.
  if (!mView || countDownTime <= 0 || Time::preciseReal() - mLastUpdate <= 1) return;
  mLastUpdate = Time::preciseReal();
  countDown->SetNumber(--countDownTime);
}

void ReliveAdController::PlayMotivationalAds() {
  if (!mView || !AdManager::IsInitialized()) return;
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::CS_RELIVE,
                                      .watchdogSeconds = 5,
                                      .spinner = goLoading,
                                      .label = goPlay,
                                      .buttons = {mBtnRelive},
                                      .onReward = Bind(&ReliveAdController::Relive),
                                      .onFailure = Bind(&ReliveAdController::OnClose)});
}

void ReliveAdController::Relive() {
  if (mView) mView->PlayerRelive();
  Leave();
}

void ReliveAdController::OnClose() {
  // Cancelled while the object that the request was begun with is still there.
  RewardedAdRequest::Cancel(object());
  if (mView) mView->PlayerRealDead();
  Time::SetScale(1);
  Leave();
}

void ReliveAdController::Leave() {
  // Emptied first, so that an Update or a press of the advertisement button that still arrives
  // finds the offer answered.
  mView = {};
  SetBannerVisible(true);
  Destroy(object());
}
