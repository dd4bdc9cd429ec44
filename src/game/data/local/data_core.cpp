#include "game/data/local/data_core.h"

#include "game/app/device/device_info.h"

namespace Orv::Data {

DataCore::DataCore()
    : store(LocalIOManager::getInstance(DeviceInfo::PersistRootPath())), playerProxy(store) {}

}  // namespace Orv::Data
