#pragma once

#include <any>
#include <typeindex>

#include "engine/prelude.h"

// Lists the game's exported types while the framework starts, so that the data core can find its
// models without naming them.
class iocContainer {
 public:
  struct ExportedType {
    std::type_index type;
    std::string nameSpace;  // "Orv.Data" for Orv::Data::PlayerProxy.
    std::any attribute;
    Owned<Object> (*create)();
  };

  static void initialize();
  static void deInitialize();
  // None outside the two calls above.
  static std::optional<std::vector<ExportedType>> ScanForAnnotatedClasses(std::string_view prefix);

  static bool Export(const std::type_info& type, std::any attribute, Owned<Object> (*create)());

 private:
  static inline std::vector<ExportedType> exportedType;
};

// At file scope: `EXPORT_TYPE(PlayerProxy, ModleAttribute{DataSource::FromNetwork});`
#define EXPORT_TYPE(Class, ...)                                                   \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kExported, __COUNTER__) = \
      iocContainer::Export(typeid(Class), __VA_ARGS__,                            \
                           []() -> Owned<Object> { return MakeOwned<Class>(); })
