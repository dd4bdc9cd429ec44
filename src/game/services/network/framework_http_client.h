#pragma once

#include <optional>
#include <string>

#include "game/services/network/http_request.h"

namespace Orv::Network {

// Posts the framework's requests. Every call blocks its thread until the answer is there, and gives
// none when both attempts have failed.
class HttpClient {
 public:
  static constexpr int TIME_OUT = 10000;
  static constexpr int RETRY_TIMES = 2;
  static constexpr size_t MAX_URL_LENGTH = 1024;

  // The default base address. The game ships without one.
  static inline std::string USER_CENTER;

  static HttpClient& getInstance();
  static const std::string& BaseUrl() { return baseUrl.empty() ? USER_CENTER : baseUrl; }
  static void BaseUrl(std::string url) { baseUrl = std::move(url); }
  static void RevertToUserCenter() { BaseUrl(USER_CENTER); }
  static bool IsStillInUserCenterMode() { return BaseUrl() == USER_CENTER; }

  std::optional<std::string> doRequest(const HttpRequest& request,
                                       HttpData_Completeness* completeness);
  // A query too long for the address travels as the body.
  std::optional<std::string> doRequest(const std::string& query, const std::string& host);
  // Throws when the URL is no web address.
  std::optional<std::string> doRequest(const std::string& url, int attempt,
                                       const std::optional<std::string>& body);

 private:
  HttpClient() = default;

  static inline std::string baseUrl;
};

}  // namespace Orv::Network
