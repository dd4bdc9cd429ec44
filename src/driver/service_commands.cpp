// How the local advertising SDK and the local store answer from now on.

#include "desktop/services/local_sdk.h"
#include "desktop/services/local_store.h"
#include "driver/commands.h"

namespace driver {
namespace {

template <class Service>
void SetMode(const Arguments& arguments) {
  const auto mode = ParseEnum<typename Service::Mode>(arguments.Text(0));
  if (!mode) throw ScriptError("there is no such mode");
  Service::mode = *mode;
}

}  // namespace

REGISTER_SETUP_COMMAND("ads", SetMode<desktop::LocalSdk>);
REGISTER_SETUP_COMMAND("store", SetMode<desktop::LocalStore>);

}  // namespace driver
