#pragma once

#include "engine/messaging/event_bus.h"

#include <string>

#include "engine/prelude.h"
#include "game/services/ads/ad_types.h"

namespace pellam {

// The screens that announce themselves with "UI_OPEN" and "UI_CLOSE".
enum class UIEnum { Splash, Start, Level, Battle, Failure, Vectory, Store, AdReward };

inline constexpr EventName<int> kBattleEnd{"BATTLE_END"};
inline constexpr EventName<> kBannerLoadFail{"BannerLoadFail"};
inline constexpr EventName<> kBannerLoaded{"BannerLoaded"};
inline constexpr EventName<> kCloseBanner{"CloseBanner"};
inline constexpr EventName<UIEnum> kUIOpen{"UI_OPEN"};
inline constexpr EventName<UIEnum> kUIClose{"UI_CLOSE"};

// Decides, without being asked, when advertisements are loaded, when a won level is followed by an
// interstitial, and when the banner is closed or offered for removal.
class AdPerception : public Component {
 public:
  static constexpr int noAdLevel = 1;
  static constexpr int noBannerLevel = 1;

  static void Describe(Type<AdPerception>& type);

  // Forced advertisements begin once a level has ended.
  static bool isOverNoAdLevel();
  static bool isOverNoBannerLevel();
  static int appStartupCount();

  void OnAppStartup();
  void CloseBanner();
  void ShowRemoveBannerUI();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void IncreaseAppStartupCount();
  void LoadAD();
  Task PlayInterstitialAd(InterstitialAdType type, float expiredSec);
  void EnforceBannerRemoval();
  bool WantsRemoveBannerUI() const;
  Task LoadRemoveBannerUI();

  void OnUIOpen(UIEnum screen);
  void OnBattleEnd(int level);
  void OnBannerLoaded();
  void OnBannerLoadFail();
  void OnSceneChange(const std::string& previous, const std::string& next);

  int noAdStartupCount = 1;
  int frameCount = 0;
  bool needShowAdOnStartup = false;
  bool gameEntered = false;
  UIEnum currUI = UIEnum::Splash;
  Ref<SceneObject> removeBannerUI;
  TaskHandle battleEndInterstitialAdCor;
};

}  // namespace pellam
