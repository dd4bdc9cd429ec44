#include "game/app/framework/ioc_container.h"

namespace {

std::vector<iocContainer::ExportedType>& Exports() {
  static std::vector<iocContainer::ExportedType> exports;
  return exports;
}

}  // namespace

bool iocContainer::Export(const std::type_info& type, std::any attribute, Owned<Object> (*create)()) {
  const std::string name = TypeName(type);
  const size_t last = name.rfind("::");
  const std::string nameSpace = last == name.npos ? "" : Replace(name.substr(0, last), "::", ".");
  Exports().push_back({type, nameSpace, std::move(attribute), create});
  return true;
}

void iocContainer::initialize() { exportedType = Exports(); }

void iocContainer::deInitialize() { exportedType.clear(); }

std::optional<std::vector<iocContainer::ExportedType>> iocContainer::ScanForAnnotatedClasses(std::string_view prefix) {
  if (exportedType.empty()) return std::nullopt;
  std::vector<ExportedType> found;
  for (const ExportedType& each : exportedType) {
    if (!each.nameSpace.empty() && each.nameSpace.starts_with(prefix)) found.push_back(each);
  }
  return found;
}
