/*
 * Adapts the SDK to the provider interface. Requests enable a format or show an advertisement, and
 * the SDK's events later take out the callback that was stored for the one on screen. Rewarded
 * requests first pass through a short wait that ends in a show or a refusal. On a blacklisted
 * device the constructor neither subscribes to events nor enables a format.
 */
#include "game/services/ads/ketrova_ads_provider.h"
#include "game/services/ads/ad_perception.h"

#include <algorithm>
#include <array>

#include "engine/messaging/event_bus.h"
#include "game/app/tasks/game.h"
#include "game/data/util/utils.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/sdk/event_agent.h"
#include "game/services/sdk/ketrova_proxy.h"

namespace pellam {
namespace {

using ketrova::EventAgent;
using ketrova::KetrovaProxy;

constexpr double kRewardedWaitSeconds = 2;

constexpr std::array kBlacklistedDevices = {
    "U500",           "7305X",        "MMH61M",   "P731F30",         "FIJI",
    "BALI",           "P731F50",      "HWDRA-MG", "HWMRD-M1",        "P932F50",
    "KING_KONG_7_4G", "HWCRO-U6580M", "NAMATH",   "HULK_7_KIDS_WIFI"};

}  // namespace

bool Blacklist::Has() {
  // The device code is put in upper case and compared whole, so entries in the table must be in
  // upper case and spelled in full.
  return std::ranges::count(kBlacklistedDevices, ToUpper(KetrovaProxy::DeviceCode())) > 0;
}

int KetrovaAdsProvider::MergeAlign(const std::vector<int>& aligns) {
  int mask = 0;
  // Each rule sets one bit: rules 1 and 3 give 2 | 8 = 10. The mask by 31 keeps the shift within
  // an int's width, repeated rules change nothing, and an empty list gives 0.
  for (const int rule : aligns) mask |= 1 << (rule & 31);
  return mask;
}

KetrovaAdsProvider::KetrovaAdsProvider() : m_IsInBlackList(Blacklist::Has()) {
  if (m_IsInBlackList) return;

  using Self = KetrovaAdsProvider;
  // Handlers are attached before InitSdk, so that no event caused by enabling a format is missed.
  // The names are the keys InvokeEvent looks up, so renaming one breaks callers that use it.
  Handle(EventAgent::onNetworkInitialized, "OnNetworkInitialized", &Self::OnNetworkInitialized);
  Handle(EventAgent::onBannerLoaded, "OnBannerAdLoaded", &Self::OnBannerAdLoaded);
  Handle(EventAgent::onInterstitialAdFailedToShow, "OnInterstitialAdFailedToShow",
         &Self::OnInterstitialAdFailedToShow);
  Handle(EventAgent::onInterstitialAdDismissed, "OnInterstitialAdDismissed",
         &Self::OnInterstitialAdDismissed);
  Handle(EventAgent::onRewardedAdFailedToShow, "OnRewardedAdFailedToShow",
         &Self::OnRewardedAdFailedToShow);
  Handle(EventAgent::onRewardedAdDismissed, "OnRewardedAdDismissed", &Self::OnRewardedAdDismissed);
  Handle(EventAgent::onRewardedAdEarnedReward, "OnRewardedAdEarnedReward",
         &Self::OnRewardedAdEarnedReward);
  InitSdk();
}

void KetrovaAdsProvider::InitSdk() {
  CreateBanner();
  LoadInterstitialAd();
  LoadRewardedAd();
}

// The caller's flag is set before the SDK call and not cleared again in this class, which makes
// repeated load requests cheap. On a blacklisted device the flag stays false.
void KetrovaAdsProvider::EnableOnce(bool& enabled, std::vector<int> formats) {
  if (m_IsInBlackList || enabled) return;
  enabled = true;
  KetrovaProxy::SetAdEnable(std::move(formats));
}

void KetrovaAdsProvider::OnNetworkInitialized() { isInited = true; }

void KetrovaAdsProvider::CreateBanner() {
  EnableOnce(bannerCreated,
             {KetrovaProxy::ADFORMAT_BANNER, KetrovaProxy::ADFORMAT_MEDIUMRECTANGLE});
}

bool KetrovaAdsProvider::IsBannerVisible() const {
  // DestoryBanner clears only bannerEnable. The banner then counts as hidden, whatever the SDK
  // says, until another one loads.
  return KetrovaProxy::IsBannerVisible() && bannerEnable;
}

void KetrovaAdsProvider::SetBannerVisible(bool visible) {
  visible ? KetrovaProxy::ShowBanner() : KetrovaProxy::HideBanner();
}

void KetrovaAdsProvider::OnBannerAdLoaded(std::string, std::string, int, int) {
  // Set before the broadcast, so that a listener asking for visibility finds the flag up, and one
  // that destroys the banner is not overruled afterwards.
  bannerEnable = true;
  EventBus::Broadcast(pellam::kBannerLoaded);
  HideMediumRectangle();
}

void KetrovaAdsProvider::ShowMediumRectangle(int align, int leftMarginInDp, int rightMarginInDp,
                                             int topMarginInDp, int bottomMarginInDp) {
  KetrovaProxy::ShowMediumRectangle(align, leftMarginInDp, rightMarginInDp, topMarginInDp,
                                    bottomMarginInDp);
}

void KetrovaAdsProvider::HideMediumRectangle() { KetrovaProxy::HideMediumRectangle(); }

AdState KetrovaAdsProvider::GetInterstitialAdState() const {
  // A load in progress also reads as Nil, so a caller that polls may ask to load again; EnableOnce
  // ignores the repeats.
  return KetrovaProxy::IsInterstitialAdAvailable() ? AdState::Loaded : AdState::Nil;
}

void KetrovaAdsProvider::LoadInterstitialAd() {
  EnableOnce(interstitialAdEnable, {KetrovaProxy::ADFORMAT_INTERSTITIALAD});
}

void KetrovaAdsProvider::ShowInterstitialAd(Action<> OnClose) {
  // Stored before the show, so that an event raised during the call already finds it.
  OnInterstitialAdClose = std::move(OnClose);
  KetrovaProxy::ShowInterstitialAd();
}

void KetrovaAdsProvider::OnInterstitialAdFailedToShow(std::string network, std::string placement,
                                                      std::string) {
  // A failed show ends like a dismissal, so a game waiting for the close goes on. It sets the
  // closing time too.
  OnInterstitialAdDismissed(std::move(network), std::move(placement));
}

void KetrovaAdsProvider::OnInterstitialAdDismissed(std::string, std::string) {
  // The member is emptied before the callback runs, so an interstitial shown from inside it keeps
  // its own callback. The closing time is written afterwards, and the callback still sees the
  // previous one.
  RunGuarded(std::exchange(OnInterstitialAdClose, {}));
  AdManager::instance->LastAdClosedTime = Utils::timestamp();
}

bool KetrovaAdsProvider::HasLoadedRewardedAd() const {
  return KetrovaProxy::IsRewardedAdAvailable();
}

void KetrovaAdsProvider::LoadRewardedAd() {
  EnableOnce(rewardedAdEnable, {KetrovaProxy::ADFORMAT_REWARDEDAD});
}

void KetrovaAdsProvider::LoadAndShowRewardedAd(RewardCallback rewardCallback, float /*timeout*/) {
  LoadRewardedAd();
  const double deadline = Time::preciseReal() + kRewardedWaitSeconds;
  // A request made at 50 s of real time ends as soon as an advertisement is ready, or just after
  // 52 s without one.
  rewardedAdCor = Game::WaitCallUntil(
      Bind([this, deadline] { return HasLoadedRewardedAd() || Time::preciseReal() > deadline; }),
      Bind(&KetrovaAdsProvider::EndRewardedWait, std::move(rewardCallback)));
}

void KetrovaAdsProvider::EndRewardedWait(RewardCallback rewardCallback) {
  // The wait ends on readiness or on the deadline, and this test tells which.
  if (HasLoadedRewardedAd()) {
    // IsRewardedAdOnScreen reads this callback, so storing it is also what marks the advertisement
    // as on screen.
    OnRewardedAdReward = std::move(rewardCallback);
    KetrovaProxy::ShowRewardedAd();
    return;
  }
  // Cleared first, because the callback may ask again.
  OnRewardedAdReward = nullptr;
  CancelRewardedAdLoadAndPlay();
  rewardCallback(false, "", 0);
}

// Stops the wait alone. An advertisement already shown keeps its callback and still reports its
// result.
void KetrovaAdsProvider::CancelRewardedAdLoadAndPlay() {
  Game::CancelCall(std::exchange(rewardedAdCor, {}));
}

void KetrovaAdsProvider::OnRewardedAdFailedToShow(std::string network, std::string placement,
                                                  std::string) {
  OnRewardedAdDismissed(std::move(network), std::move(placement));
}

void KetrovaAdsProvider::OnRewardedAdDismissed(std::string, std::string) {
  // The callback is taken out before it is called, so IsRewardedAdOnScreen is already false while
  // it runs.
  std::exchange(OnRewardedAdReward, {})(false, "", 0);
}

void KetrovaAdsProvider::OnRewardedAdEarnedReward(std::string, std::string, std::string rewardType,
                                                  int amount) {
  std::exchange(OnRewardedAdReward, {})(true, std::move(rewardType), amount);
}

void KetrovaAdsProvider::SetOpenAdEnable() {
  if (!m_IsInBlackList) KetrovaProxy::SetAdEnable({KetrovaProxy::ADFORMAT_OPENAD});
}

void KetrovaAdsProvider::ShowOpenAd() { KetrovaProxy::ShowOpenAd(); }

}  // namespace pellam
