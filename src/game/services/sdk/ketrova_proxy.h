#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/prelude.h"
#include "game/services/sdk/invoker.h"

namespace ketrova {

// Parameters whose values keep their type on the way to the SDK.
struct TypedParameters {
  std::vector<std::pair<std::string, std::variant<int, std::string>>> values;
};

// The one place where the game calls the advertising-and-analytics SDK. On a platform that has
// installed none, every call does nothing and every question is answered with no.
class KetrovaProxy {
 public:
  static constexpr int ADFORMAT_BANNER = 1;
  static constexpr int ADFORMAT_INTERSTITIALAD = 2;
  static constexpr int ADFORMAT_REWARDEDAD = 3;
  static constexpr int ADFORMAT_REWARDEDINTERSTITIALAD = 4;
  static constexpr int ADFORMAT_OPENAD = 5;
  static constexpr int ADFORMAT_MEDIUMRECTANGLE = 6;

  static constexpr int BANNER_STYLE_STANDALONE_TOP = 1;
  static constexpr int BANNER_STYLE_STANDALONE_BOTTOM = 2;
  static constexpr int BANNER_STYLE_OVERLAP_TOP = 3;
  static constexpr int BANNER_STYLE_OVERLAP_BOTTOM = 4;

  static constexpr int ALIGN_PARENT_LEFT = 9;
  static constexpr int ALIGN_PARENT_TOP = 10;
  static constexpr int ALIGN_PARENT_RIGHT = 11;
  static constexpr int ALIGN_PARENT_BOTTOM = 12;

  // Called by the platform before the game starts.
  static void Install(Ref<Invoker> sdk);

  // The two callbacks run on the main thread, on later frames, possibly never.
  static void Init(int bannerStyle, float bannerWidthRatio, int abTestingId, bool enableAdsTest,
                   Action<std::string> onRemoteConfigFetched, Action<std::string> onUserIdRespond);
  // On these devices Init starts analytics only.
  static void SetBlacklistForKetrovaAds(const std::vector<std::string>& devices);
  static std::string DeviceCode();
  static std::string AndroidId();

  static void SetAdEnable(std::vector<int> adformatIds);
  static bool IsBannerVisible();
  static void ShowBanner();
  static void HideBanner();
  static bool IsMediumRectangleVisible();
  // Bit n of align stands for the layout rule ALIGN_... of number n.
  static void ShowMediumRectangle(int align, int leftMarginInDp, int rightMarginInDp,
                                  int topMarginInDp, int bottomMarginInDp);
  static void HideMediumRectangle();
  static void DestoryMediumRectangle();
  static bool IsInterstitialAdAvailable();
  static void ShowInterstitialAd();
  static bool IsRewardedAdAvailable();
  static void ShowRewardedAd();
  static bool IsRewardedInterstitialAdAvailable();
  static void ShowRewardedInterstitialAd();
  static bool IsOpenAdAvailable();
  static void ShowOpenAd();

  static void LogMissionBegin(const std::string& missionId);
  static void LogMissionCompleted(const std::string& missionId);
  static void LogMissionFailed(const std::string& missionId, const std::string& cause);
  static void LogLevel(int level);
  static void LogEvent(const std::string& eventName, const std::string& paramName,
                       const std::string& paramValue);
  static void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
  static void LogEvent(const std::string& eventName, const std::string& paramName,
                       float paramValue);
  static void LogEvent(const std::string& eventName, const std::string& paramName,
                       double paramValue);
  static void LogEvent(const std::string& eventName, const Parameters& parameters);
  static void LogEvent(const std::string& eventName, const TypedParameters& parameters);

  static void UploadFile(const std::string& fileName, std::string_view bytes);
  static void UploadFile(const std::string& filePath);
  static void FixBaseCameraBug();
};

}  // namespace ketrova
