/*
 * Maps each data object to its file in the device's or the account's folder and passes the writing
 * on to SharedPrefs.
 */
#include "game/data/local/local_io_manager.h"

#include <stdexcept>

#include "game/app/singleton.h"

namespace Orv::Data {

LocalIOManager& LocalIOManager::getInstance(const std::filesystem::path& basePath) {
  auto& dsManager = Singleton<std::optional<LocalIOManager>>::Instance();
  // The optional lets the store be built late, with the first caller's folder.
  if (!dsManager) dsManager.emplace(basePath);
  return *dsManager;
}

LocalIOManager::LocalIOManager(const std::filesystem::path& basePath)
    : baseNonAccountPath(basePath), prefs(basePath) {}

std::filesystem::path LocalIOManager::generatePath(const DataObject& object) const {
  if (object.KindOfRelevant() == DataObject::Relevant::DeviceRelevant) {
    return baseNonAccountPath / object.localFileName();
  }
  // An empty folder would make the path relative, and the file would land in the working
  // directory.
  if (baseAccountPath.empty()) {
    throw std::logic_error("no account folder is set for " + object.localFileName());
  }
  return baseAccountPath / object.localFileName();
}

bool LocalIOManager::WriteToLocalFileSystem(const DataObject& object, bool crypto) const {
  return prefs.saveValue(generatePath(object), object, crypto);
}

}  // namespace Orv::Data
