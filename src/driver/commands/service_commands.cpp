// How the local advertising SDK and the local store answer from now on, and what the SDK was told.

#include <map>

#include "desktop/services/local_sdk.h"
#include "desktop/services/local_store.h"
#include "driver/commands.h"
#include "engine/system/files.h"
#include "engine/system/paths.h"

namespace driver {
namespace {

template <class Service>
void SetMode(const Arguments& arguments) {
  const auto mode = ParseEnum<typename Service::Mode>(arguments.Text(0));
  if (!mode) throw ScriptError("there is no such mode");
  Service::mode = *mode;
}

// How often each event, and each other call, stands in the SDK's journal.
Json Reports() {
  std::map<std::string, int> counts;
  for (const std::string& line :
       Split(Files::Read(Paths::Persistent() / "sdk.jsonl").bytes, '\n')) {
    const std::optional<Json> entry = Json::Parse(line);
    if (!entry) continue;
    const std::string call = (*entry)["call"].AsString();
    ++counts[call == "logEvent" ? (*entry)["args"].items().front().AsString() : call];
  }
  Json reports = Json::Object();
  for (const auto& [name, count] : counts) reports.Set(name, count);
  return reports;
}

}  // namespace

REGISTER_STATE("reports", Reports);
REGISTER_SETUP_COMMAND("ads", SetMode<desktop::LocalSdk>);
REGISTER_SETUP_COMMAND("store", SetMode<desktop::LocalStore>);

}  // namespace driver
