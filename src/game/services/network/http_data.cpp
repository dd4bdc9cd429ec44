/*
 * Keeps one request number for each action in memory and converts the numbers from and to their
 * stored list. A number stays the same until incHttpRequestNo is called, so a repeated request can
 * carry the old one.
 */
#include "game/services/network/http_data.h"

#include "engine/system/json.h"
#include "game/services/network/http_request.h"

namespace Orv::Network {

std::string HttpData_No::ToJson() const { return engine::ToJson(*this); }

void HttpData_No::FromJson(std::string_view text) {
  httpNo = engine::FromJson<HttpData_No>(text).value_or(HttpData_No()).httpNo;
}

std::map<int, int> HttpDataMgr::load(const Data::LocalIOManager& store) {
  std::map<int, int> numbers;
  if (const auto stored =
          store.ReadFromLocalFileSystem<HttpData_No>(Data::DataObject::AES_ENCRYPT)) {
    // Of two entries for the same action the later one wins.
    for (const HttpDataNoElement& element : stored->httpNo) numbers[element.act] = element.no;
  }
  return numbers;
}

void HttpDataMgr::save(const Data::LocalIOManager& store, std::vector<HttpDataNoElement> elements) {
  HttpData_No stored;
  stored.httpNo = std::move(elements);
  store.WriteToLocalFileSystem(stored, Data::DataObject::AES_ENCRYPT);
}

int HttpData_Completeness::getHttpRequestNo(const HttpRequest& request) {
  return numbers.try_emplace(request.Act(), 1).first->second;
}

void HttpData_Completeness::incHttpRequestNo(const HttpRequest& request) {
  int& number = numbers[request.Act()];
  // From 9998 the number goes to 0 and then to 1. An action without a number starts from 0 and
  // becomes 1.
  number = (number % MAX_NO + 1) % MAX_NO;
}

}  // namespace Orv::Network
