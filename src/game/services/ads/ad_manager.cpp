/*
 * Stands between the game and the advertising provider, and decides when an advertisement may be
 * shown. Banner and interstitial calls are filtered by the opt-outs kept in Prefs, by the player's
 * level and by the time since the last advertisement. Interstitials go through
 * TryPlayInterstitialAd, which either continues the game at once or leaves that to the closing of
 * the advertisement. Rewarded ones go through TryPlayRewardAd, where a timer guards against a
 * provider that does not answer. The provider exists only between Start and OnDestroy, so most
 * calls test for it first.
 */
#include "game/services/ads/ad_manager.h"

#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/app/global_data_source.h"
#include "game/data/profile/player.h"
#include "game/data/util/utils.h"
#include "game/services/ads/ad_perception.h"
#include "game/services/ads/interstitial_frame.h"
#include "game/services/ads/ketrova_ads_provider.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/pyx_ext.h"

namespace pellam {
namespace {

constexpr const char* kNoForcedAdsKey = "NO_FORCED_ADS";
constexpr const char* kNoForcedBannerKey = "NO_FORCED_BANNER";
constexpr const char* kBannerTimeKey = "BANNER_TIME";

constexpr int kLevelBeginSpacingSeconds = 60;
constexpr float kRewardWatchdogSeconds = 3;
constexpr int kNoticeTitleText = 60020;
constexpr int kNoticeContentText = 60021;

}  // namespace

REGISTER_COMPONENT(AdManager);

void AdManager::OnCreate() {
  instance = this;
  // Kept across scene changes, since `instance` and the provider serve the whole game.
  Scenes::Persist(object());
}

void AdManager::Start() { adProvider = MakeOwned<KetrovaAdsProvider>(); }

void AdManager::OnDestroy() { adProvider.Reset(); }

bool AdManager::IsInitialized() {
  return instance && instance->adProvider && instance->adProvider->IsSdkInitialized();
}

bool AdManager::NoForcedAds() { return Prefs::GetBool(kNoForcedAdsKey); }

void AdManager::SetNoForcedAds(int value) { Prefs::SetInt(kNoForcedAdsKey, value); }

bool AdManager::NoForcedBanner() { return Prefs::GetBool(kNoForcedBannerKey); }

void AdManager::SetNoForcedBanner(int value) { Prefs::SetInt(kNoForcedBannerKey, value); }

int64_t AdManager::RemoveBannerTime() { return Prefs::GetLong(kBannerTimeKey); }

void AdManager::SetRemoveBannerTime(int64_t timestamp) {
  Prefs::SetLong(kBannerTimeKey, timestamp);
}

void AdManager::CreateBanner() {
  if (adProvider && !NoForcedAds() && !NoForcedBanner()) adProvider->CreateBanner();
}

void AdManager::DestoryBanner() {
  if (adProvider) adProvider->DestoryBanner();
}

void AdManager::SetBannerVisible(bool visible) {
  // Below the level limit the call is dropped whole, and `bannerWanted` keeps its earlier value.
  if (!adProvider || !AdPerception::isOverNoBannerLevel()) return;
  const bool forcedOff = NoForcedAds() && NoForcedBanner();
  bannerWanted = visible && !forcedOff;
  adProvider->SetBannerVisible(bannerWanted);
}

bool AdManager::IsBannerVisible() const { return adProvider && adProvider->IsBannerVisible(); }

void AdManager::ShowMediumRectangle(int align, int left, int right, int top, int bottom) {
  if (adProvider) adProvider->ShowMediumRectangle(align, left, right, top, bottom);
}

void AdManager::HideMediumRectangle() {
  if (adProvider) adProvider->HideMediumRectangle();
}

AdState AdManager::interstitialAdState() const {
  // Nil stands for both a missing provider and a player without forced ads, so a check for Loaded
  // rules out both.
  return adProvider && !NoForcedAds() ? adProvider->GetInterstitialAdState() : AdState::Nil;
}

void AdManager::LoadInterstitialAd() {
  if (adProvider && !NoForcedAds()) adProvider->LoadInterstitialAd();
}

void AdManager::ShowInterstitialAd(Action<> onClose) {
  // Needs an existing provider. TryPlayInterstitialAd ensures this by asking for the Loaded state
  // first.
  adProvider->ShowInterstitialAd(std::move(onClose));
}

bool AdManager::AllowsInterstitial(InterstitialAdType type) const {
  // Only the start of a level has to keep a distance. If the last advertisement closed at 100, a
  // level starting at 160 shows none, and one at 161 may.
  const bool spaced = type != InterstitialAdType::LEVEL_BEGIN ||
                      Utils::timestamp() - LastAdClosedTime > kLevelBeginSpacingSeconds;
  return spaced && interstitialAdState() == AdState::Loaded && AdPerception::isOverNoAdLevel() &&
         !IsSkipNextINTER_Ad;
}

void AdManager::TryPlayInterstitialAd(Action<> callback, InterstitialAdType type) {
  const bool allowed = AllowsInterstitial(type);
  // Cleared after the decision that reads it. One request uses the skip up, even if it would have
  // been refused for another reason.
  IsSkipNextINTER_Ad = false;
  if (!allowed) {
    // The caller's flow hangs on this callback, so a refusal must run it at once.
    callback();
  } else if (type == InterstitialAdType::LEVEL_BEGIN) {
    // The start of a level shows a notice first and hands it the playing as a callback. The data
    // is set before the frame is created, so that the frame can find it from its start.
    GlobalDataSource::Instance().interstitialFrameFrameData = {
        .title = Global::GetLanguage(kNoticeTitleText),
        .content = Global::GetLanguage(kNoticeContentText),
        .callBack = Bind(&AdManager::PlayInterstitial, callback, type)};
    CreateObject("Prefabs/UI/InterstitialFrame");
  } else {
    PlayInterstitial(callback, type);
  }
}

void AdManager::PlayInterstitial(const Action<>& callback, InterstitialAdType type) {
  ShowInterstitialAd(callback);
  // Counted and logged as soon as the show is requested, without waiting for it to close.
  Profile().AddInterstitialAdCount();
  PyxExt::LogInterstitialAd(type);
}

bool AdManager::HasLoadedRewardedAd() const {
  return adProvider && adProvider->HasLoadedRewardedAd();
}

void AdManager::LoadRewardedAd() {
  if (adProvider) adProvider->LoadRewardedAd();
}

void AdManager::LoadAndShowRewardedAd(RewardCallback callback, float timeout) {
  rewardedAdAskedAt = Time::preciseNow();
  const auto answer = [](const RewardCallback& asker, bool rewarded, std::string network,
                         int amount) {
    // Listeners hear of the reward before the asker does, so their state is up to date when its
    // callback runs.
    if (rewarded) EventBus::Broadcast(kRewardedAdPaid);
    asker(rewarded, std::move(network), amount);
  };
  adProvider->LoadAndShowRewardedAd(Detached(answer, std::move(callback)), timeout);
}

void AdManager::CancelRewardedAdLoadAndPlay() {
  if (adProvider) adProvider->CancelRewardedAdLoadAndPlay();
}

bool AdManager::IsRewardedAdOnScreen() const {
  return adProvider && adProvider->IsRewardedAdOnScreen();
}

void AdManager::TryPlayRewardAd(RewardedAdType type, Action<bool> callbackFinish) {
  // A new request replaces the timer of the one before, whose watchdog then no longer answers.
  s_rewardCor.Cancel();
  s_rewardCor =
      CallAfter(kRewardWatchdogSeconds, Bind(&AdManager::OnRewardWatchdog, callbackFinish));
  // The timer is already running here, so without a ready SDK the caller still hears `false` after
  // 3 seconds.
  if (!IsInitialized()) return;

  const auto onResult = [this, type, callbackFinish](bool success, const std::string&, int) {
    // Stops the watchdog before answering, or it could give the caller a second answer of `false`.
    s_rewardCor.Cancel();
    if (success) PyxExt::LogRewardedAd("", type);
    callbackFinish(success);
  };
  LoadAndShowRewardedAd(BindWeak(onResult), kRewardWatchdogSeconds);
}

void AdManager::OnRewardWatchdog(const Action<bool>& callbackFinish) {
  // An advertisement that is on screen answers for itself.
  if (IsRewardedAdOnScreen()) return;
  // The request is withdrawn before the caller hears of failure, so that no advertisement starts
  // after the game has moved on.
  CancelRewardedAdLoadAndPlay();
  callbackFinish(false);
}

void AdManager::CancelPlayRewardAd() {
  // Works only while the watchdog is waiting. Once it has fired or a result has come, there is
  // nothing to withdraw here. The caller gets no answer from the cancelled timer.
  if (!s_rewardCor.pending()) return;
  s_rewardCor.Cancel();
  CancelRewardedAdLoadAndPlay();
}

}  // namespace pellam
