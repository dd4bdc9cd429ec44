/*
 * Drives forced advertisements from three sources: the frame update, scene changes and events on
 * the bus. The frame update counts towards the next preload, which waits until the game scene has
 * been entered. The end of a level raises the stored highest level, which the launch and banner
 * rules read, and may start a task that waits briefly for an interstitial. Scene changes and
 * loaded banners both check first whether a removal is in force, then close the banner or offer to
 * remove it.
 */
#include "game/services/ads/ad_perception.h"

#include "engine/messaging/event_bus.h"
#include "engine/system/prefs.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"
#include "game/services/ads/ad_manager.h"

namespace pellam {
namespace {

constexpr const char* kMaxLevelKey = "CURR_MAX_LEVEL";
constexpr const char* kStartupCountKey = "AppStartupCount";

constexpr int kPreloadIntervalFrames = 100;
constexpr float kLevelEndWaitSeconds = 5;
constexpr int kTimeLimitedChallenge = 1;

bool IsInterstitialReady() {
  return AdManager::IsInitialized() &&
         AdManager::instance->interstitialAdState() == AdState::Loaded;
}

// A start of 0 marks a permanent removal, which therefore does not run out. A temporary one is
// over from exactly one day after it began.
bool IsTemporaryRemovalOver() {
  const int64_t began = AdManager::RemoveBannerTime();
  return began >= 1 && Utils::timestamp() - began >= Utils::kSecondsPerDay;
}

// The removal of all forced advertisements covers the banner too. A temporary banner removal stops
// counting when its day has passed, even while its flag is still set.
bool IsBannerRemovalInForce() {
  return AdManager::NoForcedAds() || (AdManager::NoForcedBanner() && !IsTemporaryRemovalOver());
}

}  // namespace

REGISTER_COMPONENT(AdPerception);

void AdPerception::Describe(Type<AdPerception>& type) {
  type.Field("noAdStartupCount", &AdPerception::noAdStartupCount);
}

bool AdPerception::isOverNoAdLevel() { return Prefs::GetInt(kMaxLevelKey) >= noAdLevel; }

bool AdPerception::isOverNoBannerLevel() { return Prefs::GetInt(kMaxLevelKey) >= noBannerLevel; }

int AdPerception::appStartupCount() { return Prefs::GetInt(kStartupCountKey); }

void AdPerception::OnCreate() {
  EventBus::AddPermanent<>(pellam::kCloseBanner, Bind(&AdPerception::CloseBanner));
  EventBus::AddPermanent<UIEnum>(pellam::kUIOpen, Bind(&AdPerception::OnUIOpen));
  EventBus::MarkPermanent(pellam::kUIClose);
  EventBus::AddPermanent<int>(pellam::kBattleEnd, Bind(&AdPerception::OnBattleEnd));
  EventBus::AddPermanent<>(pellam::kBannerLoaded, Bind(&AdPerception::OnBannerLoaded));
  EventBus::AddPermanent<>(pellam::kBannerLoadFail, Bind(&AdPerception::OnBannerLoadFail));
  OnAppStartup();
}

void AdPerception::Start() { Scenes::activeChanged.Add(Bind(&AdPerception::OnSceneChange)); }

void AdPerception::Update() { LoadAD(); }

void AdPerception::OnDestroy() { Scenes::activeChanged.RemoveAllOf(this); }

void AdPerception::OnAppStartup() {
  IncreaseAppStartupCount();
  needShowAdOnStartup = true;
}

void AdPerception::IncreaseAppStartupCount() {
  Prefs::SetInt(kStartupCountKey, pellam::data::Sum(appStartupCount(), 1));
}

void AdPerception::LoadAD() {
  // The counter stops at 100 instead of running on, so if the manager or the game scene comes
  // late, the first frame that has both loads at once. The reset at the end then spaces the passes
  // 100 frames apart.
  frameCount = std::min(frameCount + 1, kPreloadIntervalFrames);
  if (frameCount < kPreloadIntervalFrames || !AdManager::IsInitialized() || !gameEntered) return;

  const AdState state = AdManager::instance->interstitialAdState();
  if (state != AdState::Request && state != AdState::Loaded)
    AdManager::instance->LoadInterstitialAd();
  AdManager::instance->LoadRewardedAd();
  frameCount = 0;
}

void AdPerception::OnUIOpen(UIEnum screen) { currUI = screen; }

void AdPerception::OnBattleEnd(int level) {
  if (!AdManager::IsInitialized() || level < 1) return;

  const auto challenge = Tables().GetChallengeDataByID(level);
  // A level without a challenge row counts as an ordinary one. The task waits a frame before it
  // asks for anything, so the highest level is stored below before the manager applies its rules.
  if (!challenge || challenge->ConstraintType != kTimeLimitedChallenge) {
    battleEndInterstitialAdCor =
        StartTask(PlayInterstitialAd(InterstitialAdType::LEVEL_END, kLevelEndWaitSeconds));
  }
  // The record only rises: with 7 stored, ending level 4 again writes nothing.
  if (Prefs::GetInt(kMaxLevelKey) < level) Prefs::SetInt(kMaxLevelKey, level);
}

Task AdPerception::PlayInterstitialAd(InterstitialAdType type, float expiredSec) {
  const double begun = Time::preciseNow();
  const double deadline = begun + expiredSec;
  // A player who has asked for a video since the level ended is owed that video. An interstitial
  // that turned up late would take the screen just as the video is asked for again, so that the
  // player watches an advertisement and is paid nothing.
  const auto videoAsked = [begun] {
    // For a level that ended at 100 s, a video asked for at 102 s counts and one asked for at 98 s
    // does not.
    return AdManager::instance && AdManager::instance->AskedForRewardedAdSince(begun);
  };
  // The sender of "BATTLE_END" finishes opening its screen before anything covers it.
  co_await NextFrame();
  co_await Until([deadline, videoAsked] {
    return IsInterstitialReady() || videoAsked() || Time::preciseNow() > deadline;
  });
  // The wait also ends on a video request or at the deadline, so readiness and the request are
  // tested again. The scene is tested because the player may have gone on to the next level
  // meanwhile.
  const bool inBattle = Contains(Scenes::activeName(), "Bake");
  if (IsInterstitialReady() && !inBattle && !videoAsked())
    AdManager::instance->TryPlayInterstitialAd(nullptr, type);
}

void AdPerception::OnSceneChange(const std::string& /*previous*/, const std::string& next) {
  if (!AdManager::IsInitialized()) return;

  if (next == "Splash") {
    // The count already includes the present launch. With the default threshold of 1, a count of 1
    // loads nothing here and a count of 2 does, provided a level has been ended.
    if (needShowAdOnStartup && appStartupCount() > noAdStartupCount && isOverNoAdLevel())
      AdManager::instance->LoadInterstitialAd();
  } else if (next == "Game") {
    gameEntered = true;
  }
  // This must come before the offer: it clears an expired removal, whose flag would otherwise make
  // WantsRemoveBannerUI refuse.
  EnforceBannerRemoval();
  if (isOverNoBannerLevel()) ShowRemoveBannerUI();
}

void AdPerception::EnforceBannerRemoval() {
  if (IsBannerRemovalInForce()) {
    CloseBanner();
  } else if (AdManager::NoForcedBanner()) {
    AdManager::SetNoForcedBanner(0);
    AdManager::SetRemoveBannerTime(0);
  }
}

void AdPerception::CloseBanner() {
  // Straight to the provider: the manager ignores the request until a level has ended, and a player
  // can pay for the removal before that.
  if (const auto& provider = AdManager::instance->adProvider) provider->SetBannerVisible(false);
  AdManager::instance->DestoryBanner();
  // The reference is emptied along with the panel, because WantsRemoveBannerUI takes a held one to
  // mean that the offer is already up.
  Destroy(std::exchange(removeBannerUI, {}));
}

bool AdPerception::WantsRemoveBannerUI() const {
  return !AdManager::NoForcedAds() && !AdManager::NoForcedBanner() && AdManager::IsInitialized() &&
         AdManager::instance->IsBannerVisible() && !removeBannerUI;
}

void AdPerception::ShowRemoveBannerUI() {
  if (WantsRemoveBannerUI()) StartTask(LoadRemoveBannerUI());
}

Task AdPerception::LoadRemoveBannerUI() {
  const TemplateLoad load = Resources::TemplateAsync("Unpack/RemoveBannerPanel");
  co_await load;
  // The banner may have gone, or its removal been bought, while the template loaded. If two loads
  // overlap, the second finds removeBannerUI set and adds no second panel.
  if (WantsRemoveBannerUI()) removeBannerUI = Instantiate(load.result());
}

void AdPerception::OnBannerLoaded() {
  if (IsBannerRemovalInForce()) {
    CloseBanner();
  } else {
    ShowRemoveBannerUI();
  }
}

void AdPerception::OnBannerLoadFail() { Destroy(std::exchange(removeBannerUI, {})); }

}  // namespace pellam
