/*
 * Forwards the game's advertising and analytics requests to the installed Invoker, which finds
 * each method by its name. Install has to come before Init, and the device list has to be filled
 * before Init, which reads it once to choose between two ways of starting the SDK. Answers come
 * back by another path: Init hands over an EventDispatcher, whose triggers queue their work on
 * MainThreadDispatcher, and its Update raises the EventAgent events that the listeners wait for.
 */
#include "game/services/sdk/ketrova_proxy.h"

#include <algorithm>

#include "engine/system/crypto.h"
#include "game/services/sdk/event_agent.h"

namespace ketrova {
namespace {

Ref<Invoker> invoker;
std::vector<std::string> _blacklistDevices;

// The check comes first, so a missing Invoker is never dereferenced and the result is false. An
// exception for an unknown method name passes through to the caller.
bool Call(std::string_view method, const Arguments& arguments = {}) {
  return invoker && invoker->Call(method, arguments);
}

// Only the device list is dropped on a reset; the installed Invoker stays.
void ForgetListedDevices() { _blacklistDevices.clear(); }

}  // namespace

REGISTER_FRAME_STEP(Phase::Reset, 0, ForgetListedDevices);

void KetrovaProxy::Install(Ref<Invoker> sdk) { invoker = std::move(sdk); }

void KetrovaProxy::Init(int bannerStyle, float bannerWidthRatio, int abTestingId,
                        bool enableAdsTest, Action<std::string> onRemoteConfigFetched,
                        Action<std::string> onUserIdRespond) {
  // Callbacks that the SDK queues are run only by this component's Update, so it is created before
  // the SDK is started.
  MainThreadDispatcher::Init();
  const auto dispatcher = std::make_shared<EventDispatcher>();
  // A listed device must match the whole code. Its call passes no PlayerView, banner settings or
  // test flag.
  if (std::ranges::count(_blacklistDevices, DeviceCode()) > 0) {
    Call("initKetrovaData", {HostObject::Activity, dispatcher, abTestingId});
  } else {
    Call("init", {HostObject::Activity, HostObject::PlayerView, bannerStyle, bannerWidthRatio,
                  dispatcher, abTestingId, enableAdsTest});
  }
  // Adding the listeners after the SDK call loses no early answer: a trigger only queues its
  // event, and the queue is emptied by Update on the main thread, after Init has returned.
  EventAgent::onRemoteConfigFetched.Add(std::move(onRemoteConfigFetched));
  EventAgent::onUserIdAvailable.Add(std::move(onUserIdRespond));
}

// Lists from several calls add up, and a device named twice does no harm because Init only asks
// whether the count is above zero.
void KetrovaProxy::SetBlacklistForKetrovaAds(const std::vector<std::string>& devices) {
  _blacklistDevices.insert(_blacklistDevices.end(), devices.begin(), devices.end());
}

// This goes around Call because the answer is text, while Call can give only a bool.
std::string KetrovaProxy::DeviceCode() { return invoker ? invoker->DeviceCode() : ""; }

std::string KetrovaProxy::AndroidId() { return invoker ? invoker->AndroidId() : ""; }

// The ids travel together as one vector argument, not as one argument each.
void KetrovaProxy::SetAdEnable(std::vector<int> adformatIds) {
  Call("setAdEnable", {std::move(adformatIds)});
}

// The bits are passed on unchanged. Bottom right, for example, is (1 << 12) | (1 << 11) = 6144.
void KetrovaProxy::ShowMediumRectangle(int align, int leftMarginInDp, int rightMarginInDp,
                                       int topMarginInDp, int bottomMarginInDp) {
  Call("showMediumRectangle",
       {align, leftMarginInDp, rightMarginInDp, topMarginInDp, bottomMarginInDp});
}

bool KetrovaProxy::IsBannerVisible() { return Call("isBannerVisible"); }

void KetrovaProxy::ShowBanner() { Call("showBanner"); }

void KetrovaProxy::HideBanner() { Call("hideBanner"); }

bool KetrovaProxy::IsMediumRectangleVisible() { return Call("isMediumRectangleVisible"); }

void KetrovaProxy::HideMediumRectangle() { Call("hideMediumRectangle"); }

void KetrovaProxy::DestoryMediumRectangle() { Call("destoryMediumRectangle"); }

bool KetrovaProxy::IsInterstitialAdAvailable() { return Call("isInterstitialAdAvailable"); }

void KetrovaProxy::ShowInterstitialAd() { Call("showInterstitialAd"); }

bool KetrovaProxy::IsRewardedAdAvailable() { return Call("isRewardedAdAvailable"); }

void KetrovaProxy::ShowRewardedAd() { Call("showRewardedAd"); }

bool KetrovaProxy::IsRewardedInterstitialAdAvailable() {
  return Call("isRewardedInterstitialAdAvailable");
}

void KetrovaProxy::ShowRewardedInterstitialAd() { Call("showRewardedInterstitialAd"); }

bool KetrovaProxy::IsOpenAdAvailable() { return Call("isOpenAdAvailable"); }

void KetrovaProxy::ShowOpenAd() { Call("showOpenAd"); }

void KetrovaProxy::LogMissionBegin(const std::string& missionId) {
  Call("logMissionBegin", {missionId});
}

void KetrovaProxy::LogMissionCompleted(const std::string& missionId) {
  Call("logMissionCompleted", {missionId});
}

void KetrovaProxy::LogMissionFailed(const std::string& missionId, const std::string& cause) {
  Call("logMissionFailed", {missionId, cause});
}

void KetrovaProxy::LogLevel(int level) { Call("logLevel", {level}); }

void KetrovaProxy::LogEvent(const std::string& eventName, const std::string& paramName,
                            const std::string& paramValue) {
  Call("logEvent", {eventName, paramName, paramValue});
}

// The single-value overloads share one SDK method name; the type held by the third Argument is
// what tells an int from a float, a double or a string.
void KetrovaProxy::LogEvent(const std::string& eventName, const std::string& paramName,
                            int paramValue) {
  Call("logEvent", {eventName, paramName, paramValue});
}

void KetrovaProxy::LogEvent(const std::string& eventName, const std::string& paramName,
                            float paramValue) {
  Call("logEvent", {eventName, paramName, paramValue});
}

void KetrovaProxy::LogEvent(const std::string& eventName, const std::string& paramName,
                            double paramValue) {
  Call("logEvent", {eventName, paramName, paramValue});
}

void KetrovaProxy::LogEvent(const std::string& eventName, const Parameters& parameters) {
  Call("logEvent", {eventName, parameters});
}

// Sends two lists with the same keys in the same order, one with the values as text and one with
// their types. The pair "level", 7 becomes "level", "7" in the first and "level", "Int32" in the
// second.
void KetrovaProxy::LogEvent(const std::string& eventName, const TypedParameters& parameters) {
  Parameters values;
  Parameters types;
  for (const auto& [key, value] : parameters.values) {
    values.emplace_back(key, std::visit([](const auto& held) { return ToString(held); }, value));
    // The variant has just two alternatives, so whatever is not an int is a string. A third
    // alternative would need its own name here, or it would be sent as "String".
    types.emplace_back(key, std::holds_alternative<int>(value) ? "Int32" : "String");
  }
  Call("logEventWithTypes", {eventName, values, types});
}

// Argument has no alternative for raw bytes, so the contents travel as Base64 text.
void KetrovaProxy::UploadFile(const std::string& fileName, std::string_view bytes) {
  Call("uploadFile", {fileName, crypto::ToBase64(bytes)});
}

void KetrovaProxy::UploadFile(const std::string& filePath) { Call("uploadFile", {filePath}); }

void KetrovaProxy::FixBaseCameraBug() { Call("fixBaseCameraBug", {HostObject::PlayerView}); }

}  // namespace ketrova
