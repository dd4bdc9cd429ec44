#pragma once

#include <map>
#include <vector>

#include "game/data/local/local_io_manager.h"

namespace Orv::Network {

class HttpRequest;

struct HttpDataNoElement {
  void Fields(auto& field) {
    field("no", no);
    field("act", act);
  }

  int no = 0;
  int act = 0;
};

// The request numbers as they are stored.
struct HttpData_No : Data::DataObject {
  void Fields(auto& field) { field("httpNo", httpNo); }
  Relevant KindOfRelevant() const override { return Relevant::AccountRelevant; }
  std::string localFileName() const override { return "htn.bin"; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;

  std::vector<HttpDataNoElement> httpNo;
};

// Reads and writes the request numbers, always encrypted.
class HttpDataMgr {
 public:
  // From action to request number; empty without a readable file.
  static std::map<int, int> load(const Data::LocalIOManager& store);
  static void save(const Data::LocalIOManager& store, std::vector<HttpDataNoElement> elements);
};

// Numbers the requests of each action, so that a server can tell a repeated one from a new one.
class HttpData_Completeness {
 public:
  static constexpr int MAX_NO = 9999;

  explicit HttpData_Completeness(const Data::LocalIOManager& store)
      : numbers(HttpDataMgr::load(store)) {}

  int getHttpRequestNo(const HttpRequest& request);
  void incHttpRequestNo(const HttpRequest& request);
  // A player who gives up the account starts again at 1.
  void OnUnregister() { numbers.clear(); }

 private:
  std::map<int, int> numbers;
};

}  // namespace Orv::Network
