#pragma once

#include "engine/prelude.h"
#include "game/services/ads/ad_provider.h"
#include "game/services/ads/ad_types.h"

namespace pellam {

// The game's one way to advertisements. It adds to the provider the purchases that switch forced
// advertisements off, the spacing of interstitials and the watchdog of rewarded requests.
// A panel with a watch button uses RewardedAdRequest instead of LoadAndShowRewardedAd.
class AdManager : public Component {
 public:
  static inline Ref<AdManager> instance;
  static bool IsInitialized();

  // Kept in the preferences. RemoveBannerTime is when a temporary removal began, and 0 for a
  // permanent one.
  static bool NoForcedAds();
  static void SetNoForcedAds(int value);
  static bool NoForcedBanner();
  static void SetNoForcedBanner(int value);
  static int64_t RemoveBannerTime();
  static void SetRemoveBannerTime(int64_t timestamp);

  void CreateBanner();
  void DestoryBanner();
  // Ignored until the player has ended a level.
  void SetBannerVisible(bool visible);
  bool IsBannerVisible() const;
  // What the game last asked of the banner, known without asking the SDK, which a frame's check
  // would flood.
  bool IsBannerWanted() const { return bannerWanted; }
  void ShowMediumRectangle(int align, int left, int right, int top, int bottom);
  void HideMediumRectangle();

  AdState interstitialAdState() const;
  void LoadInterstitialAd();
  void ShowInterstitialAd(Action<> onClose);
  // The callback runs when the interstitial has closed, or at once when the rules allow none.
  void TryPlayInterstitialAd(Action<> callback, InterstitialAdType type);

  bool HasLoadedRewardedAd() const;
  void LoadRewardedAd();
  void LoadAndShowRewardedAd(RewardCallback callback, float timeout);
  void CancelRewardedAdLoadAndPlay();
  bool IsRewardedAdOnScreen() const;
  // Whether a rewarded advertisement has been asked for at or after that game time.
  bool AskedForRewardedAdSince(double gameTime) const { return rewardedAdAskedAt >= gameTime; }
  // Answers once whether the reward was earned, within 3 s unless an advertisement shows, and logs
  // a success.
  void TryPlayRewardAd(RewardedAdType type, Action<bool> callbackFinish);
  // Abandons the request of TryPlayRewardAd without answering it.
  void CancelPlayRewardAd();

  // Empty until the component has started.
  Owned<AdProvider> adProvider;
  // Refuses the next interstitial request. Set it when a rewarded advertisement has just paid.
  bool IsSkipNextINTER_Ad = false;
  int64_t LastAdClosedTime = 0;

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  bool AllowsInterstitial(InterstitialAdType type) const;
  void PlayInterstitial(const Action<>& callback, InterstitialAdType type);
  void OnRewardWatchdog(const Action<bool>& callbackFinish);

  TimerHandle s_rewardCor;
  double rewardedAdAskedAt = -1;
  // The SDK shows a banner as soon as one has loaded.
  bool bannerWanted = true;
};

}  // namespace pellam
