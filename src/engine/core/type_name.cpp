// Apart from the rest of object.h, so that the build's small tools can link it alone.

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/object.h"
#include "engine/core/strings.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  return Replace(Replace(name, "engine::", ""), "(anonymous namespace)::", "");
}

}  // namespace engine
