/*
 * Builds a login or tick record from the current user id, version and time, wraps it as JSON and
 * sends it through HttpClient. Nothing is queued or kept between calls, and the answer is only
 * logged.
 */
#include "game/services/backend/qel_event.h"

#include "engine/system/application.h"
#include "game/data/util/utils.h"
#include "game/services/backend/backend_settings.h"
#include "game/services/backend/http_client.h"
#include "game/services/backend/pyx.h"

namespace pellam {
namespace {

QelEventLoginEntity EntityNamed(std::string name) {
  return {.name = std::move(name),
          .uid = Pyx::UID(),
          .uid_field = "cuid",
          .app_name = "Marksfield",
          .phone_platform = QelEvent::PHONE_PLATFORM,
          .version = Application::version(),
          .created = Utils::timestamp()};
}

void LogAnswer(std::string answer) {
  // The endpoint confirms with exactly "1". A request that fails outright does not get here, since
  // HttpClient logs it and skips the callback.
  if (answer == "1") {
    Log::Info("QelEvent Report success");
  } else {
    Log::Error("QelEvent Report error: {0}", answer);
  }
}

}  // namespace

std::string QelEvent::URI() { return BackendSettings::Current().eventEndpoint + "/event/"; }

void QelEvent::LogLogin() { Report(EntityNamed("login")); }

void QelEvent::LogTickEvent() { Report(EntityNamed("tick")); }

void QelEvent::Report(const QelEventLoginEntity& entity) {
  // Passing text and not a Json value picks the overload that sends it as the body.
  HttpClient::instance()->Post(URI(), Evt2Json(entity), &LogAnswer);
}

std::string QelEvent::Evt2Json(const QelEventLoginEntity& entity) {
  return Json::Object().Set("event", ToJsonValue(entity)).Dump();
}

}  // namespace pellam
