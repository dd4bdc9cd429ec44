#include "game/data/local/data_core.h"

#include "game/app/device/device_info.h"

namespace Orv::Data {

namespace {

std::vector<iocContainer::ExportedType> ScanDataTypes() {
  constexpr std::string_view kNamespace = "Orv.Data";
  auto types = iocContainer::ScanForAnnotatedClasses(kNamespace);
  if (!types) {
    // Tools and tests ask for the data without starting the framework.
    iocContainer::initialize();
    types = iocContainer::ScanForAnnotatedClasses(kNamespace);
    iocContainer::deInitialize();
  }
  return std::move(types).value();
}

}  // namespace

DataCore::DataCore() : store(LocalIOManager::getInstance(DeviceInfo::PersistRootPath())) {
  Initialize(ScanDataTypes());
}

void DataCore::Initialize(const std::vector<iocContainer::ExportedType>& types) {
  for (const iocContainer::ExportedType& exported : types) {
    const auto* model = std::any_cast<ModleAttribute>(&exported.attribute);
    if (model && model->type == DataSource::FromNetwork) modelNet[exported.type] = exported.create();
  }
}

}  // namespace Orv::Data
