/*
 * Finds the configuration folder of a version and can copy its files over the default ones. A
 * version counts as an overwrite only if it is at least 1 and its folder exists; otherwise the
 * default path is used.
 */
#include "game/data/install/ab_version.h"

#include "engine/core/log.h"
#include "engine/system/files.h"
#include "game/app/device/device_info.h"
#include "game/data/tables/data_manager.h"

using namespace engine;

namespace Orv::Data {

std::filesystem::path ABVersion::defaultCfgPath() { return DataManager::DefaultPath(); }

std::filesystem::path ABVersion::verCfgPath(int ver) {
  return DeviceInfo::PersistRootPath() / Format("ReadWritePath/v{0}", ver);
}

bool ABVersion::needOverwrite(int ver) { return ver >= 1 && Files::IsFolder(verCfgPath(ver)); }

std::filesystem::path ABVersion::abVerCfgPath(int ver) {
  return needOverwrite(ver) ? verCfgPath(ver) : defaultCfgPath();
}

bool ABVersion::overWriteCfg() const {
  // Having nothing to copy counts as success.
  if (!needOverwrite(kindOfVersion)) return true;
  for (const std::filesystem::path& file : Files::List(abVerCfgPath(kindOfVersion))) {
    // Only files directly in the folder are copied; subfolders are left out.
    if (Files::IsFolder(file)) continue;
    if (const FileResult copied = Files::Copy(file, defaultCfgPath() / file.filename()); !copied) {
      Log::Error(copied.error);
      // The first failure ends the copying, and files copied before it stay in place.
      return false;
    }
  }
  return true;
}

}  // namespace Orv::Data
