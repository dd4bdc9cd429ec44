#pragma once

#include <memory>
#include <optional>
#include <typeinfo>

#include "engine/prelude.h"

// A class that the framework can find by its namespace, and make.
struct ExportedType {
  const std::type_info* type;
  std::shared_ptr<void> (*create)();
};

// Lists the exported types while the framework starts, and nothing at other times.
class iocContainer {
 public:
  // See EXPORT_TYPE.
  static bool Export(ExportedType type);

  static void initialize();
  static void deInitialize() { exportedType.clear(); }
  // The types whose namespace, written with dots, starts with `prefix`.
  static std::optional<std::vector<ExportedType>> ScanForAnnotatedClasses(std::string_view prefix);

 private:
  static inline std::vector<ExportedType> exportedType;
};

// At file scope. The arguments after the class go to its constructor.
#define EXPORT_TYPE(Class, ...)                                                   \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kExported, __COUNTER__) = \
      iocContainer::Export({&typeid(Class), []() -> std::shared_ptr<void> {       \
                              return std::make_shared<Class>(__VA_ARGS__);        \
                            }})
