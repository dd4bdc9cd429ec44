#include "engine/system/application.h"

#include "engine/core/strings.h"
#include "engine/system/files.h"
#include "engine/system/paths.h"

namespace engine {

std::string Application::version() {
  if (!version_.empty()) return version_;

  // Read once for each packaged folder, as analytics asks with every event.
  static std::filesystem::path file;
  static std::string packaged;
  if (const auto current = Paths::Packaged() / "version.txt"; current != file) {
    file = current;
    packaged = Trim(Files::Read(file).bytes);
  }
  return packaged.empty() ? "0" : packaged;
}

}  // namespace engine
