#pragma once

#include <string>

namespace pellam {

struct QelEventLoginEntity {
  void Fields(auto& field) {
    field("name", name);
    field("uid", uid);
    field("uid_field", uid_field);
    field("app_name", app_name);
    field("phone_platform", phone_platform);
    field("version", version);
    field("created", created);
  }

  std::string name;
  std::string uid;
  std::string uid_field;
  std::string app_name;
  std::string phone_platform;
  std::string version;
  int64_t created = 0;
};

// Reports logins and ticks to the analytics event endpoint. A report that fails is lost.
class QelEvent {
 public:
  static constexpr const char* PHONE_PLATFORM = "android";

  static std::string URI();
  static void LogLogin();
  static void LogTickEvent();
  static void Report(const QelEventLoginEntity& entity);
  static std::string Evt2Json(const QelEventLoginEntity& entity);
};

}  // namespace pellam
