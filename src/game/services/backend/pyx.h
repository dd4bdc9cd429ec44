#pragma once

#include <optional>
#include <string>

#include "engine/prelude.h"
#include "game/app/singleton.h"

namespace pellam {

// One event for the backend.
struct PyxEvent {
  std::string uid;
  std::string ad_id;
  int pf = 0;
  int abtest_id = 0;
  std::string game_ver;
  int evt_code = 0;
  std::string evt_data;
  int64_t addtime = 0;
  int pyx_ver = 0;
};

// The client of the game's own backend: user id, country, server time, events with a resend queue,
// impressions and the sign-up. Its addresses are in BackendSettings.
class Pyx : public PersistentSingleton<Pyx> {
 public:
  static constexpr int EVT_SIGNUP = 1;
  static constexpr int EVT_TICK = 2;
  static constexpr int EVT_FOCUS_GAIN = 3;
  static constexpr int EVT_FOCUS_LOSE = 4;
  static constexpr int PYX_VER = 1;
  static constexpr int GAME_ID = 1;

  void Init() { hasInit = true; }
  static int AppStartupCount();
  static void IncreaseAppStartupCount();
  static bool IsChinese() { return false; }
  // Made at its first use.
  static std::string UID();
  static std::string ADID();
  static int ABTestId();
  static std::string AndroidId();

  static std::string Geo();
  static void SetGeo(const std::string& country);
  // Asks two public services and then the backend, until one knows the country.
  void RequestGeo();
  void TryGeo1(Action<std::string> onSuccess, Action<> onFail);
  void TryGeo2(Action<std::string> onSuccess, Action<> onFail);
  void UpdateGeo(const std::string& country);
  // Asks the first service only, and calls nothing back if that fails.
  void GetCurCountry(Action<std::string> callback);
  void RequestDatetime();

  // An event that the backend does not accept is queued for ResendEvent.
  void LogEvent(int code, const std::string& data, Action<bool> respond);
  void LogEvent(int64_t time, int code, const std::string& data, Action<bool> respond);
  void LogEvent(const PyxEvent& event, Action<bool> respond);
  void ResendEvent();
  static void PushResendEvt(const PyxEvent& event);
  // The oldest queued event, under the current ids.
  static std::optional<PyxEvent> TryPopResendEvt();
  void ReportAdImp();

  // A queue of lines in a text preference. A line that holds the delimiter is refused.
  static void PushLine(const std::string& key, const std::string& line, char delimiter);
  static std::optional<std::string> TryPopLine(const std::string& key, char delimiter);

  // Tries again every five seconds until the backend accepts.
  void Signup(const std::string& adid, const std::string& androidIdMd5);
  static bool SignupSuccess();
  static void SetSignupSuccess(bool success);

  // Empty until a lookup of this run has succeeded.
  std::string mCountry;
  bool GeoUpdated = false;

 private:
  void Start() override;
  void TryGeo3();

  bool hasInit = false;
};

}  // namespace pellam
