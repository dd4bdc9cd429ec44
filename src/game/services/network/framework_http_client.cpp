/*
 * Sends a request as an HTTP POST and hands back the answer as UTF-8 text. The request is first
 * written as a query, then placed in the address or in the body by its length, and last sent by
 * the overload that also repeats a failed attempt. The query is built once, so both attempts carry
 * the same request number and token.
 */
#include "game/services/network/framework_http_client.h"

#include <stdexcept>
#include <thread>

#include "engine/prelude.h"
#include "engine/system/web_request.h"

namespace Orv::Network {
namespace {

constexpr const char* kUserAgent = "Orv";
constexpr std::chrono::milliseconds kRetryPause{500};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Malformed bytes become replacement characters.
std::string AnswerText(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return EncodeUtf8(DecodeUtf8(bytes));
}

}  // namespace

HttpClient& HttpClient::getInstance() {
  static HttpClient client;
  return client;
}

std::optional<std::string> HttpClient::doRequest(const HttpRequest& request,
                                                 HttpData_Completeness* completeness) {
  return doRequest(request.toJson(completeness), request.Url().empty() ? BaseUrl() : request.Url());
}

std::optional<std::string> HttpClient::doRequest(const std::string& query,
                                                 const std::string& host) {
  // The limit counts the query alone, without the host: 1024 bytes still go into the address, 1025
  // become the body.
  if (query.size() > MAX_URL_LENGTH) return doRequest(host, 1, query);
  // A host that already has a "?" gets the query as further parameters.
  const char separator = host.find('?') == std::string::npos ? '?' : '&';
  return doRequest(host + separator + query, 1, std::nullopt);
}

std::optional<std::string> HttpClient::doRequest(const std::string& url, int attempt,
                                                 const std::optional<std::string>& body) {
  if (!WebRequest::IsWebAddress(url)) throw std::invalid_argument("Not a web address: " + url);

  const WebResponse response =
      WebRequest::Fetch({.url = url,
                         .method = "POST",
                         .body = body.value_or(""),
                         .contentType = std::string(body ? WebRequest::kFormContentType : ""),
                         .userAgent = kUserAgent,
                         .timeoutSeconds = TIME_OUT / 1000.0f});
  if (response.ok()) return AnswerText(response.body);
  // RETRY_TIMES counts attempts, not extra tries: attempt 1 fails, the thread sleeps 500 ms,
  // attempt 2 fails, and the caller gets nothing.
  if (attempt >= RETRY_TIMES) return std::nullopt;

  std::this_thread::sleep_for(kRetryPause);
  return doRequest(url, attempt + 1, body);
}

}  // namespace Orv::Network
