/*
 * Reports a saved file that cannot be used and moves it out of the way; a failed move is logged as
 * well.
 */
#include "game/data/util/damaged_file.h"

#include "engine/core/log.h"
#include "engine/system/files.h"

using namespace engine;

bool SetDamagedFileAside(const std::filesystem::path& path, std::string_view reason) {
  Log::Error("{0} is damaged and is set aside: {1}", path.filename(), reason);
  const FileResult moved = Files::SetAside(path);
  if (!moved) Log::Error(moved.error);
  return static_cast<bool>(moved);
}
