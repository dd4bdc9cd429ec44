#pragma once

#include "engine/messaging/event_bus.h"

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "game/services/ads/ad_types.h"

namespace engine {
class Button;
}

// What a panel offers for watching an advertisement. Only the type is required.
struct RewardedAdOffer {
  pellam::RewardedAdType type{};
  // How long to wait for an advertisement, in game time.
  float watchdogSeconds = 3;
  // Shown during the wait. Its first child turns, or the object itself if it has none.
  Ref<SceneObject> spinner;
  // Hidden during the wait.
  Ref<SceneObject> label;
  // These take no taps during the wait. They do again before either callback runs.
  std::vector<Ref<Button>> buttons;
  // Whether a reward spares the player the next interstitial.
  bool skipsNextInterstitial = false;
  // Whether a failure shows "PLEASE TRY AGAIN LATER".
  bool showsNoAdTip = true;
  // Whether a reward is reported to analytics.
  bool logsReward = true;
  Action<> onReward;
  // No advertisement came in time, it failed, or the player skipped it.
  Action<> onFailure;
};

inline constexpr EventName<> kTipsOfNoAd{"TIPS_OF_NOAD"};
// A rewarded advertisement has paid, whoever asked for it.
inline constexpr EventName<> kRewardedAdPaid{"REWARDED_AD_PAID"};
// The press of a watch button, from the spinner to the answer:
//
//   RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::REVIVE,
//                                       .watchdogSeconds = 5,
//                                       .spinner = loadingMark,
//                                       .label = playMark,
//                                       .buttons = {watchButton},
//                                       .onReward = Bind(&RevivePanel::Revive)});
//
// Exactly one of the two callbacks runs, unless the request is cancelled or its panel is destroyed.
// The watchdog never answers for an advertisement that is on screen. A reward, and only a reward,
// is logged with PyxExt::LogRewardedAd, so the panel does not log it.
class RewardedAdRequest : public Component {
 public:
  // A panel has one request at a time: while one runs, this does nothing and answers false.
  static bool Begin(const Ref<SceneObject>& panel, RewardedAdOffer offer);
  static bool IsRunning(const Ref<SceneObject>& panel);
  // Gives up the wait and restores the button, without a tip or a callback. Call it when a panel
  // closes by hiding; destroying the panel cancels by itself.
  static void Cancel(const Ref<SceneObject>& panel);

 private:
  void OnDestroy() override;

  void Run(RewardedAdOffer wanted);
  void OnWatchdog();
  void Answer(bool rewarded);
  void Abandon();
  RewardedAdOffer End();

  RewardedAdOffer offer;
  TimerHandle watchdog;
  bool running = false;
  // Tells the provider's answer to this request from a late one to an earlier request.
  int serial = 0;
};

// Shows a loading mark and turns it (its first child, if it has one), or hides it again.
void SetAdSpinner(const Ref<SceneObject>& spinner, bool turning);
