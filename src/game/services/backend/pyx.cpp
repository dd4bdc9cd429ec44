/*
 * Talks to the backend through GET requests that carry their parameters in the query, and keeps in
 * preferences what must outlast a run. Refused events and impressions go into text queues there:
 * PushLine adds at the end, TryPopLine takes from the front, and a call of ResendEvent or
 * ReportAdImp sends at most one entry. The country comes from a chain of lookups in which a failed
 * service hands over to the next, and a success ends in UpdateGeo. Sign-up repeats itself through
 * a delayed call.
 */
#include "game/services/backend/pyx.h"

#include <algorithm>

#include "engine/system/application.h"
#include "engine/system/device.h"
#include "engine/system/prefs.h"
#include "engine/system/web_request.h"
#include "game/app/tasks/game.h"
#include "game/data/save/entries.h"
#include "game/data/util/utils.h"
#include "game/services/backend/backend_settings.h"
#include "game/services/backend/http_client.h"
#include "game/services/contrast_test.h"
#include "game/services/sdk/ketrova_proxy.h"

namespace pellam {
namespace {

constexpr const char* URI = "/pyx2";
constexpr const char* URI_GEO = "/geo.php";
constexpr const char* URI_DT = "/dt";
constexpr const char* URI_IMP = "/mfadimp";

// These are the names of saved preferences. Changing one cuts the player off from what is already
// stored under the old name.
constexpr const char* kStartupCountKey = "APP_STARTUP_COUNT";
constexpr const char* kUserIdKey = "PYX_UID_NEW2";
constexpr const char* kGeoKey = "PYX_GEO";
constexpr const char* kResendKey = "RESEND_EVTS_KEY";
constexpr const char* kImpressionsKey = "ADUNIT_IMPS";
constexpr const char* kSignupKey = "SIGNUP_SUCCESS";
constexpr float kSignupRetrySeconds = 5;

// What the game reads of the two geolocation services' answers.
struct IPAPIGeo {
  void Fields(auto& field) {
    field("status", status);
    field("countryCode", countryCode);
  }
  std::string status;
  std::string countryCode;
};

struct IPInfoGeo {
  void Fields(auto& field) { field("country", country); }
  std::string country;
};

std::string BackendUrl(const std::string& path) {
  return BackendSettings::Current().backendEndpoint + path;
}

void Get(const std::string& url, Action<std::string> callback) {
  HttpClient::instance()->Get(url, Json(), std::move(callback));
}

// Tells a country from an error text by its form alone: two or three letters in either case. "us"
// and "USA" pass, "404" and "Timeout" do not. Only a copy is put in upper case, so the caller's
// text keeps its own.
bool IsCountryCode(const std::string& text) {
  const auto isLetter = [](char c) { return c >= 'A' && c <= 'Z'; };
  return (text.size() == 2 || text.size() == 3) && std::ranges::all_of(ToUpper(text), isLetter);
}

// The ids, platform and version are read at the time of this call. An event taken from the queue
// therefore goes out under today's ids, with only its time, code and data from the past.
PyxEvent EventWithCurrentIds(int64_t time, int code, const std::string& data) {
  return {.uid = Pyx::UID(),
          .ad_id = Pyx::ADID(),
          .pf = static_cast<int>(Application::platform()),
          .abtest_id = Pyx::ABTestId(),
          .game_ver = Application::version(),
          .evt_code = code,
          .evt_data = data,
          .addtime = time,
          .pyx_ver = Pyx::PYX_VER};
}

// A queued line is the time, the code and the data, joined by "&". The data may hold more of them.
std::optional<PyxEvent> ParseQueuedEvent(const std::string& line) {
  // "1700&3&a&b" gives the time 1700, the code 3 and, joined again, the data "a&b". Fewer than
  // three fields, or a time or code that is no number, gives nothing.
  const std::vector<std::string> fields = Split(line, '&');
  if (fields.size() < 3) return std::nullopt;
  const std::optional<int64_t> time = ParseLong(fields[0]);
  const std::optional<int> code = ParseInt(fields[1]);
  if (!time || !code) return std::nullopt;
  return EventWithCurrentIds(*time, *code, Join(std::span(fields).subspan(2), "&"));
}

}  // namespace

REGISTER_COMPONENT(Pyx);

void Pyx::Start() { IncreaseAppStartupCount(); }

int Pyx::AppStartupCount() { return Prefs::GetInt(kStartupCountKey); }

void Pyx::IncreaseAppStartupCount() {
  Prefs::SetInt(kStartupCountKey, pellam::data::Sum(AppStartupCount(), 1));
}

std::string Pyx::UID() {
  // The new id is stored before it is read back, so later calls return the same one.
  if (Prefs::GetString(kUserIdKey).empty()) Prefs::SetString(kUserIdKey, Utils::NewObjectId());
  return Prefs::GetString(kUserIdKey);
}

// The fallback is an argument and so is evaluated even if an advertising id is stored. This call
// therefore also creates the user id if there is none yet.
std::string Pyx::ADID() { return Prefs::GetString("PYX_ADID", UID()); }

// The key holds the application version, so a group stored by one version is not found by the
// next. Without a stored group the answer is -1.
int Pyx::ABTestId() { return Prefs::GetInt(ContrastTest::CONTRAST_TEST_KEY(), -1); }

std::string Pyx::AndroidId() { return ketrova::KetrovaProxy::AndroidId(); }

std::string Pyx::Geo() {
  return Prefs::GetString(kGeoKey, Device::language() == Language::ChineseSimplified ? "CN" : "??");
}

void Pyx::SetGeo(const std::string& country) { Prefs::SetString(kGeoKey, country); }

void Pyx::RequestGeo() {
  // The flag is set only by a success, so a call after a failed chain starts again from the first
  // service.
  if (GeoUpdated) return;
  TryGeo1(Bind(&Pyx::UpdateGeo),
          Bind([this] { TryGeo2(Bind(&Pyx::UpdateGeo), Bind(&Pyx::TryGeo3)); }));
}

void Pyx::TryGeo1(Action<std::string> onSuccess, Action<> onFail) {
  Get(BackendSettings::Current().firstGeoService,
      Detached(
          [](auto onSuccess, auto onFail, const std::string& answer) {
            Log::Info("Geo1 OK: {0}", answer);
            const auto geo = FromJson<IPAPIGeo>(answer);
            // A failed request also arrives here, with its error text as the answer. Text that
            // does not parse takes the failure branch, just like a status other than "success".
            geo && geo->status == "success" ? onSuccess(geo->countryCode) : onFail();
          },
          onSuccess, onFail));
}

void Pyx::TryGeo2(Action<std::string> onSuccess, Action<> onFail) {
  Get(BackendSettings::Current().secondGeoService,
      Detached(
          [](auto onSuccess, auto onFail, const std::string& answer) {
            Log::Info("Geo2 OK: {0}", answer);
            const auto geo = FromJson<IPInfoGeo>(answer);
            // This service has no status field to test, so an empty country counts as the failure.
            geo && !geo->country.empty() ? onSuccess(geo->country) : onFail();
          },
          onSuccess, onFail));
}

void Pyx::TryGeo3() {
  // A failed request answers with its error text, which is no country.
  Get(BackendUrl(URI_GEO), Bind([this](const std::string& answer) {
        if (IsCountryCode(Trim(answer))) UpdateGeo(Trim(answer));
      }));
}

void Pyx::UpdateGeo(const std::string& country) {
  Log::Info("Geo OK: {0}", country);
  // The preference lasts beyond this run and is what Geo() reads. The flag and mCountry start
  // afresh with the next run.
  SetGeo(country);
  GeoUpdated = true;
  mCountry = country;
}

void Pyx::GetCurCountry(Action<std::string> callback) {
  const auto report = [](const Action<std::string>& callback, const std::string& country) {
    callback(country);
    Log::Error("------------>{0}", country);
  };
  TryGeo1(Detached(report, callback), nullptr);
}

void Pyx::RequestDatetime() {
  Get(BackendUrl(URI_DT), [](const std::string& answer) { Utils::SyncTime(answer); });
}

void Pyx::LogEvent(int code, const std::string& data, Action<bool> respond) {
  // The time is taken now and stays with the event, so a resend reports when it happened and not
  // when it was sent.
  LogEvent(Utils::timestamp(), code, data, std::move(respond));
}

void Pyx::LogEvent(int64_t time, int code, const std::string& data, Action<bool> respond) {
  LogEvent(EventWithCurrentIds(time, code, data), std::move(respond));
}

void Pyx::LogEvent(const PyxEvent& event, Action<bool> respond) {
  const auto escape = WebRequest::Escape;
  const std::string query =
      Format("?id={0}&ad={1}&pf={2}&ab={3}&gv={4}&ec={5}&ed={6}&ts={7}&gm={8}", escape(event.uid),
             escape(event.ad_id), event.pf, event.abtest_id, escape(event.game_ver), event.evt_code,
             escape(event.evt_data), event.addtime, event.pyx_ver);
  Get(BackendUrl(URI) + query, Detached(
                                   [](auto event, auto respond, const std::string& answer) {
                                     // The match is exact: "ok" or "OK" with a line break counts
                                     // as a refusal. So does the error text of a failed request,
                                     // which is how events from an offline spell reach the queue.
                                     const bool accepted = answer == "OK";
                                     if (!accepted) PushResendEvt(event);
                                     respond(accepted);
                                   },
                                   event, respond));
}

void Pyx::ResendEvent() {
  // The entry leaves the queue before it is sent, and a refusal puts it back at the end. One
  // refused event thus does not block those behind it.
  if (const auto event = TryPopResendEvt()) LogEvent(*event, nullptr);
}

void Pyx::PushResendEvt(const PyxEvent& event) {
  // Only three fields are kept, in the order that ParseQueuedEvent expects. The data comes last
  // because it may itself hold "&".
  PushLine(kResendKey, Format("{0}&{1}&{2}", event.addtime, event.evt_code, event.evt_data), '\n');
}

std::optional<PyxEvent> Pyx::TryPopResendEvt() {
  // Malformed lines are dropped for good until a usable one turns up, so a damaged entry cannot
  // hold up the queue.
  while (const auto line = TryPopLine(kResendKey, '\n')) {
    if (auto event = ParseQueuedEvent(*line)) return event;
    Log::Error("Dropped a malformed queued event: {0}", *line);
  }
  return std::nullopt;
}

void Pyx::ReportAdImp() {
  const auto line = TryPopLine(kImpressionsKey, '\n');
  if (!line) return;
  // A queued impression is already a finished query and is sent as it stands. On a refusal the
  // same line goes back to the end of the queue.
  Get(BackendUrl(URI_IMP) + "?" + *line, Detached(
                                             [](auto line, const std::string& answer) {
                                               if (!EqualsIgnoreCase(Trim(answer), "OK"))
                                                 PushLine(kImpressionsKey, *line, '\n');
                                             },
                                             line));
}

void Pyx::PushLine(const std::string& key, const std::string& line, char delimiter) {
  if (line.find(delimiter) != std::string::npos) {
    Log::Error("Refused an entry for {0}: it holds the queue's delimiter", key);
    return;
  }
  // The delimiter goes in front of the entry, also of the first: "a" and then "b", pushed with a
  // line break onto an empty queue, give "\na\nb". TryPopLine strips the leading one.
  Prefs::SetString(key, Prefs::GetString(key) + delimiter + line);
}

std::optional<std::string> Pyx::TryPopLine(const std::string& key, char delimiter) {
  const std::string queue = TrimStart(Trim(Prefs::GetString(key)), std::string(1, delimiter));
  if (queue.empty()) return std::nullopt;
  // From "a\nb" this stores "b" and returns "a". With no delimiter left, the whole text is the
  // last entry and the queue becomes empty.
  const size_t end = queue.find(delimiter);
  Prefs::SetString(key, end == std::string::npos ? "" : queue.substr(end + 1));
  return queue.substr(0, end);
}

void Pyx::Signup(const std::string& adid, const std::string& androidIdMd5) {
  const std::string path =
      Format("/signup.php?adid={0}&andmd5={1}&taid={2}&gameid={3}", WebRequest::Escape(adid),
             WebRequest::Escape(androidIdMd5), "1", GAME_ID);
  Get(BackendUrl(path), Bind([this, adid, androidIdMd5](const std::string& answer) {
        // "OK|abc" means success with the attribution "abc". An answer without a bar stores
        // "UNKNOW" instead.
        const std::vector<std::string> parts = Split(Trim(answer), '|');
        // The flag is written for each answer, so a refusal also clears an earlier success.
        SetSignupSuccess(EqualsIgnoreCase(parts[0], "OK"));
        if (!SignupSuccess())
          Game::DelayedCall(Bind(&Pyx::Signup, adid, androidIdMd5), kSignupRetrySeconds);
        Prefs::SetString("ATTRIBUTION", parts.size() > 1 ? parts[1] : "UNKNOW");
      }));
}

bool Pyx::SignupSuccess() { return Prefs::GetInt(kSignupKey) > 0; }

void Pyx::SetSignupSuccess(bool success) { Prefs::SetBool(kSignupKey, success); }

}  // namespace pellam
