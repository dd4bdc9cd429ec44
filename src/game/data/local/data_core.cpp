#include "game/data/local/data_core.h"

#include "engine/system/paths.h"

namespace Orv::Data {

DataCore& DataCore::Instance() {
  // Never destroyed: the worker may still use it while the program ends.
  static DataCore& core = *new DataCore;
  return core;
}

DataCore::DataCore()
    : store(LocalIOManager::getInstance(engine::Paths::Persistent())), playerProxy(store) {}

}  // namespace Orv::Data
