/*
 * Gathers the data of a request as a bracketed JSON text and writes it as a query, together with
 * the action, the request number and a checksum token. The data must be complete before toJson
 * runs, since the token covers the text as it stands then.
 */
#include "game/services/network/http_request.h"

#include <fmt/format.h>

#include "engine/system/web_request.h"
#include "game/services/network/hash_http_request.h"
#include "game/services/network/http_data.h"
#include "game/services/network/http_util.h"

namespace Orv::Network {
namespace {

constexpr int kResourceVersion = 1;

// JSON travels as it is written; only what could end the value or start another is escaped.
std::string QueryValue(const std::string& text) {
  constexpr std::string_view kJsonPunctuation = "[]{}\":,";
  std::string value;
  for (const char c : text) {
    const std::string one(1, c);
    value +=
        kJsonPunctuation.find(c) != std::string_view::npos ? one : engine::WebRequest::Escape(one);
  }
  return value;
}

}  // namespace

HttpRequest::HttpRequest(HttpRequestNo number, int version, std::string platformId, std::string url)
    : BaseHttpRequest(number),
      _act(static_cast<int>(number)),
      _Version(version),
      _PlatformId(std::move(platformId)),
      _url(std::move(url)) {}

// A null parameter leaves the data as "[]". A second call replaces the data, because
// appendParaBegin starts the text afresh.
void HttpRequest::appendPara(std::shared_ptr<const BaseRequestParam> param) {
  _paramMem = std::move(param);
  appendParaBegin();
  if (_paramMem) appendPara(_paramMem->generatePara());
  appendParaEnd();
}

void HttpRequest::appendParaBegin() { sb = "["; }

void HttpRequest::appendPara(const std::string& text) { sb += text; }

void HttpRequest::appendParaEnd() {
  sb += ']';
  setParameter(DATA, sb);
}

bool HttpRequest::setParameter(const std::string& key, const std::string& value) {
  _param[key] = HttpUtil::UrlEncodeUnicode(value);
  return true;
}

std::string HttpRequest::paramToJson() const {
  // Drops the first and last characters whatever they are, so it fits only after appendParaEnd:
  // "[{}]" gives "{}", and "[]" gives an empty text.
  return sb.size() < 2 ? sb : sb.substr(1, sb.size() - 2);
}

std::string HttpRequest::toJson(HttpData_Completeness* completeness) const {
  const int number = completeness ? completeness->getHttpRequestNo(*this) : 1;
  // The token covers the data and the platform id before QueryValue escapes them, so a check has
  // to use the unescaped texts. Its key is random, so a second call for the same request normally
  // gives another token.
  const std::string token = HashHttpRequest::Token(
      {std::to_string(_act), std::to_string(_Version), sb, std::to_string(number), _PlatformId});
  return fmt::format("{}={}&{}={}&{}={}&{}={}&{}={}&{}={}&{}={}&{}={}", ACTION, _act, NO, number,
                     VERSION, _Version, CRC, token, UNIQUE_PLATFORM_ID, QueryValue(_PlatformId),
                     RESOURCE_VERSION, kResourceVersion, CACHE, RequestTypeToCache(), DATA,
                     QueryValue(sb));
}

}  // namespace Orv::Network
