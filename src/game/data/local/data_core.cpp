/*
 * Builds the data hub: the types found under "Orv.Data" are created here and filed by type, where
 * getNetworkProxy finds them.
 */
#include "game/data/local/data_core.h"

#include "game/app/device/device_info.h"
#include "game/app/framework/ioc_container.h"

namespace Orv::Data {
namespace {

LocalIOManager& PersistentStore() {
  return LocalIOManager::getInstance(DeviceInfo::PersistRootPath());
}

}  // namespace

// The proxy shares the store that DataCore holds.
EXPORT_TYPE(PlayerProxy, PersistentStore());

DataCore::DataCore() : store(PersistentStore()) {
  iocContainer::initialize();
  const auto models = iocContainer::ScanForAnnotatedClasses("Orv.Data");
  iocContainer::deInitialize();
  for (const ExportedType& model : models.value()) modelNet[*model.type] = model.create();
}

}  // namespace Orv::Data
