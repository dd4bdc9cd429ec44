#pragma once

#include <string>
#include <vector>

#include "game/services/ads/ad_provider.h"

namespace pellam {

// The devices on which advertisements are never started.
class Blacklist {
 public:
  static bool Has();
};

// Turns the manager's requests into SDK calls, and the SDK's events into the manager's callbacks.
// A format is enabled once; the SDK then keeps it loaded by itself.
class KetrovaAdsProvider final : public AdProvider {
 public:
  // Folds layout rules (KetrovaProxy::ALIGN_...) into the mask that places the medium rectangle.
  static int MergeAlign(const std::vector<int>& aligns);

  KetrovaAdsProvider();

  bool IsSdkInitialized() const override { return isInited; }
  bool IsInBlackList() const override { return m_IsInBlackList; }
  void SetIsInBlackList(bool listed) override { m_IsInBlackList = listed; }

  bool IsBannerVisible() const override;
  void CreateBanner() override;
  void DestoryBanner() override { bannerEnable = false; }
  void SetBannerVisible(bool visible) override;
  void ShowMediumRectangle(int align, int leftMarginInDp, int rightMarginInDp, int topMarginInDp,
                           int bottomMarginInDp) override;
  void HideMediumRectangle() override;

  AdState GetInterstitialAdState() const override;
  void LoadInterstitialAd() override;
  void ShowInterstitialAd(Action<> OnClose) override;

  bool HasLoadedRewardedAd() const override;
  void LoadRewardedAd() override;
  // Waits two seconds of real time for an advertisement, whatever the timeout.
  void LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) override;
  void CancelRewardedAdLoadAndPlay() override;
  bool IsRewardedAdOnScreen() const override { return static_cast<bool>(OnRewardedAdReward); }

  void InitSdk();
  void SetOpenAdEnable();
  void ShowOpenAd();

 private:
  void EnableOnce(bool& enabled, std::vector<int> formats);
  void EndRewardedWait(RewardCallback rewardCallback);

  void OnNetworkInitialized();
  void OnBannerAdLoaded(std::string network, std::string placement, int width, int height);
  void OnInterstitialAdFailedToShow(std::string network, std::string placement, std::string error);
  void OnInterstitialAdDismissed(std::string network, std::string placement);
  void OnRewardedAdFailedToShow(std::string network, std::string placement, std::string error);
  void OnRewardedAdDismissed(std::string network, std::string placement);
  void OnRewardedAdEarnedReward(std::string network, std::string placement, std::string rewardType,
                                int amount);

  Action<> OnInterstitialAdClose;
  RewardCallback OnRewardedAdReward;
  TaskHandle rewardedAdCor;
  bool m_IsInBlackList = false;
  bool isInited = false;
  bool bannerCreated = false;
  bool bannerEnable = false;
  bool interstitialAdEnable = false;
  bool rewardedAdEnable = false;
};

}  // namespace pellam
