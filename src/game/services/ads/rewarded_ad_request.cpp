/*
 * Runs one rewarded request for a panel, from the disabled buttons to the answer. Run puts the
 * panel into its waiting state, starts a watchdog and asks the manager. The SDK's result or the
 * watchdog then leads to Answer, while cancelling or destroying the panel leads to Abandon, which
 * calls neither callback. Both go through End, which restores the panel.
 */
#include "game/services/ads/rewarded_ad_request.h"

#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/pyx_ext.h"

using pellam::AdManager;

namespace {

// 36000 degrees in 100 s is 100 turns, or one a second.
constexpr float kSpinDegrees = -36000;
constexpr float kSpinSeconds = 100;

void ShowWaiting(const RewardedAdOffer& offer, bool waiting) {
  SetAdSpinner(offer.spinner, waiting);
  if (offer.label) offer.label->SetActive(!waiting);
  for (const Ref<Button>& button : offer.buttons) {
    if (button) button->SetInteractable(!waiting);
  }
}

bool IsAdOnScreen() { return AdManager::instance && AdManager::instance->IsRewardedAdOnScreen(); }

void StopLoading() {
  if (AdManager::instance) AdManager::instance->CancelRewardedAdLoadAndPlay();
}

}  // namespace

void SetAdSpinner(const Ref<SceneObject>& spinner, bool turning) {
  if (!spinner) return;
  const Ref<SceneObject> wheel = spinner->childCount() > 0 ? spinner->Child(0) : spinner;
  spinner->SetActive(turning);
  // The old turn is removed first, so that repeated calls do not stack rotations on the wheel.
  Tween::KillAllOf(wheel);
  if (turning) Tween::RotateZ(wheel, kSpinDegrees, kSpinSeconds).Unscaled();
}

REGISTER_COMPONENT(RewardedAdRequest);

bool RewardedAdRequest::Begin(const Ref<SceneObject>& panel, RewardedAdOffer offer) {
  if (IsRunning(panel)) return false;
  panel->GetOrAddComponent<RewardedAdRequest>()->Run(std::move(offer));
  return true;
}

bool RewardedAdRequest::IsRunning(const Ref<SceneObject>& panel) {
  const auto request = panel->GetComponent<RewardedAdRequest>();
  return request && request->running;
}

void RewardedAdRequest::Cancel(const Ref<SceneObject>& panel) {
  if (panel && IsRunning(panel)) panel->GetComponent<RewardedAdRequest>()->Abandon();
}

void RewardedAdRequest::OnDestroy() {
  // The test keeps a finished request from cancelling a load that another panel has begun.
  if (running) Abandon();
}

void RewardedAdRequest::Run(RewardedAdOffer wanted) {
  offer = std::move(wanted);
  running = true;
  ShowWaiting(offer, true);
  watchdog = CallAfter(offer.watchdogSeconds, Bind(&RewardedAdRequest::OnWatchdog));
  // The watchdog is already running, so without a manager the panel still gets its failure when
  // the time is up.
  if (!AdManager::IsInitialized()) return;

  // The number ties a result to its request. If request 1 is abandoned and request 2 begins, a
  // late result for 1 finds serial at 2 and is dropped.
  const auto onResult = [this, request = ++serial](bool rewarded, const std::string&, int) {
    if (running && request == serial) Answer(rewarded);
  };
  AdManager::instance->LoadAndShowRewardedAd(BindWeak(onResult), offer.watchdogSeconds);
}

void RewardedAdRequest::OnWatchdog() {
  if (IsAdOnScreen()) {
    // It may be another panel's, so look again when it has gone.
    watchdog = CallAfter(offer.watchdogSeconds, Bind(&RewardedAdRequest::OnWatchdog));
    return;
  }
  // Cancelled before the answer, because onFailure may begin a new request whose load must not be
  // stopped.
  StopLoading();
  Answer(false);
}

void RewardedAdRequest::Answer(bool rewarded) {
  // The offer is moved to a local and the request ended first, so a callback may begin another
  // request or destroy the panel.
  const RewardedAdOffer answered = End();
  if (!rewarded) {
    if (answered.showsNoAdTip) EventBus::Broadcast(kTipsOfNoAd);
    answered.onFailure();
    return;
  }
  if (answered.skipsNextInterstitial) AdManager::instance->IsSkipNextINTER_Ad = true;
  // The reward first: the log tells of a reward that has been given.
  answered.onReward();
  if (answered.logsReward) pellam::PyxExt::LogRewardedAd("", answered.type);
}

void RewardedAdRequest::Abandon() {
  StopLoading();
  End();
}

RewardedAdOffer RewardedAdRequest::End() {
  running = false;
  watchdog.Cancel();
  // This needs the offer's buttons and spinner, so it comes before the offer is emptied.
  ShowWaiting(offer, false);
  return std::exchange(offer, {});
}
