#pragma once

#include <string>

#include "engine/prelude.h"
#include "game/services/sdk/main_thread_dispatcher.h"

namespace ketrova {

// An event about an advertisement starts with its network and its placement.
template <class... Rest>
using PlacementEvent = Event<std::string, std::string, Rest...>;
using AdEvent = PlacementEvent<>;
// The error, or for an impression the format.
using AdDetailEvent = PlacementEvent<std::string>;
// Width and height in pixels.
using BannerEvent = PlacementEvent<int, int>;
// The reward's type and amount.
using RewardEvent = PlacementEvent<std::string, int>;
// Format, precision, currency and revenue.
using RevenueEvent = PlacementEvent<std::string, std::string, std::string, float>;

// Every callback of the SDK: its name, the name of its trigger and its kind of event.
#define KETROVA_CALLBACKS(X)                                                                      \
  X(onNetworkInitialized, TriggerNetworkInitialized, Event<>)                                     \
  X(onAdImpression, TriggerAdImpression, AdDetailEvent)                                           \
  X(onImpressionRevenue, TriggerImpressionRevenue, RevenueEvent)                                  \
  X(onBannerLoaded, TriggerBannerLoaded, BannerEvent)                                             \
  X(onBannerFailedToLoad, TriggerBannerFailedToLoad, AdDetailEvent)                               \
  X(onBannerOpened, TriggerBannerOpened, AdEvent)                                                 \
  X(onBannerClicked, TriggerBannerClicked, AdEvent)                                               \
  X(onBannerClosed, TriggerBannerClosed, AdEvent)                                                 \
  X(onInterstitialAdLoaded, TriggerInterstitialAdLoaded, AdEvent)                                 \
  X(onInterstitialAdFailedToLoad, TriggerInterstitialAdFailedToLoad, AdDetailEvent)               \
  X(onInterstitialAdShowed, TriggerInterstitialAdShowed, AdEvent)                                 \
  X(onInterstitialAdFailedToShow, TriggerInterstitialAdFailedToShow, AdDetailEvent)               \
  X(onInterstitialAdDismissed, TriggerInterstitialAdDismissed, AdEvent)                           \
  X(onRewardedAdLoaded, TriggerRewardedAdLoaded, AdEvent)                                         \
  X(onRewardedAdFailedToLoad, TriggerRewardedAdFailedToLoad, AdDetailEvent)                       \
  X(onRewardedAdShowed, TriggerRewardedAdShowed, AdEvent)                                         \
  X(onRewardedAdFailedToShow, TriggerRewardedAdFailedToShow, AdDetailEvent)                       \
  X(onRewardedAdDismissed, TriggerRewardedAdDismissed, AdEvent)                                   \
  X(onRewardedAdEarnedReward, TriggerRewardedAdEarnedReward, RewardEvent)                         \
  X(onRewardedInterstitialAdLoaded, TriggerRewardedInterstitialAdLoaded, AdEvent)                 \
  X(onRewardedInterstitialAdFailedToLoad, TriggerRewardedInterstitialAdFailedToLoad,              \
    AdDetailEvent)                                                                                \
  X(onRewardedInterstitialAdShowed, TriggerRewardedInterstitialAdShowed, AdEvent)                 \
  X(onRewardedInterstitialAdFailedToShow, TriggerRewardedInterstitialAdFailedToShow,              \
    AdDetailEvent)                                                                                \
  X(onRewardedInterstitialAdDismissed, TriggerRewardedInterstitialAdDismissed, AdEvent)           \
  X(onRewardedInterstitialAdEarnedReward, TriggerRewardedInterstitialAdEarnedReward, RewardEvent) \
  X(onOpenAdLoaded, TriggerOpenAdLoaded, AdEvent)                                                 \
  X(onOpenAdFailedToLoad, TriggerOpenAdFailedToLoad, AdDetailEvent)                               \
  X(onOpenAdShowed, TriggerOpenAdShowed, AdEvent)                                                 \
  X(onOpenAdFailedToShow, TriggerOpenAdFailedToShow, AdDetailEvent)                               \
  X(onOpenAdDismissed, TriggerOpenAdDismissed, AdEvent)                                           \
  X(onRemoteConfigFetched, TriggerRemoteConfigFetched, Event<std::string>)                        \
  X(onUserIdAvailable, TriggerUserIdAvailable, Event<std::string>)

// Callable from any thread: raises its event on the main thread, for whoever listens by then.
template <class... Args>
struct Trigger {
  constexpr explicit Trigger(Event<Args...>& event) : event(event) {}
  void operator()(Args... args) const {
    MainThreadDispatcher::Invoke([&event = event, args...] { event(args...); });
  }

  Event<Args...>& event;
};

// The SDK's callbacks as events of the main thread, which is also where listeners are added.
struct EventAgent {
#define KETROVA_DECLARE_EVENT(name, trigger, Kind) \
  static inline Kind name{nullptr};                \
  static constexpr Trigger trigger{name};
  KETROVA_CALLBACKS(KETROVA_DECLARE_EVENT)
#undef KETROVA_DECLARE_EVENT
};

// What the SDK is given to report to. It may call it on any thread.
struct EventDispatcher {
#define KETROVA_DECLARE_CALLBACK(name, trigger, Kind) \
  static constexpr auto name = EventAgent::trigger;
  KETROVA_CALLBACKS(KETROVA_DECLARE_CALLBACK)
#undef KETROVA_DECLARE_CALLBACK
};

}  // namespace ketrova
