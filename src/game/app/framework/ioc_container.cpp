/*
 * Collects exported types while file-scope objects are set up, and filters a working copy of them
 * by namespace. Before initialize or after deInitialize a scan gives nullopt, whereas a scan that
 * matches nothing gives an empty list.
 */
#include "game/app/framework/ioc_container.h"

namespace {

std::vector<ExportedType>& Exports() {
  // Built on first use, so exports from different source files work in whatever order their
  // statics are set up.
  static std::vector<ExportedType> exports;
  return exports;
}

}  // namespace

bool iocContainer::Export(ExportedType type) {
  Exports().push_back(type);
  return true;
}

void iocContainer::initialize() { exportedType = Exports(); }

std::optional<std::vector<ExportedType>> iocContainer::ScanForAnnotatedClasses(
    std::string_view prefix) {
  if (exportedType.empty()) return std::nullopt;
  std::vector<ExportedType> found;
  for (const ExportedType& each : exportedType) {
    const std::string name = Replace(TypeName(*each.type), "::", ".");
    const size_t lastDot = name.rfind('.');
    // For A::B::C the prefix is compared with "A.B"; a type outside a namespace has no dot and is
    // never listed.
    if (lastDot != name.npos && name.substr(0, lastDot).starts_with(prefix)) found.push_back(each);
  }
  return found;
}
