/*
 * Maps the game's folders onto the engine's; a name joined to the persistent root must be
 * relative, since an absolute one would replace the root.
 */
#include "game/app/device/device_info.h"

#include "engine/system/paths.h"

namespace DeviceInfo {

std::filesystem::path PersistRootPath() { return engine::Paths::Persistent(); }

std::filesystem::path PersisitFullPath(std::string_view name) { return PersistRootPath() / name; }

std::filesystem::path StreamingPath() { return engine::Paths::Packaged(); }

}  // namespace DeviceInfo
