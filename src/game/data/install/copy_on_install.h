#pragma once

#include "engine/prelude.h"
#include "game/data/local/data_core.h"

namespace Orv::Data {

// Unpacks the packaged configuration into the data folder, once for each version of the game.
class CopyOnInstall {
 public:
  // Ends in exactly one of CopyFinished, NoCopy and CopyError. The caller records the version under
  // "APP_VERSION" after a success, so that a failed installation is tried again.
  static void ApplicationOn(const Ref<Component>& worker, DataCore& dataCore, Action<> CopyStart,
                            Action<> CopyFinished, Action<> NoCopy, Action<> CopyError);

  // Forgets the installed version.
  static void RepeatAtNextStart();
  // After CopyError, what stopped the unpacking: the game's own archive could not be read, the
  // disk was full, a folder stood where a file was to be written, a file stood where a folder was
  // to be made, or a file could not be written for another reason.
  enum class Failure { None, DamagedArchive, NoRoom, FolderInTheWay, FileInTheWay, Unwritable };
  static Failure failure();
  // After a failed write, the file or folder to blame, from the data folder down.
  static std::filesystem::path failedPath();

 private:
  static Task Unzip(ABVersion abv, Action<> CopyStart, Action<> CopyFinished, Action<> Error);
  // Copies the archive and unpacks it.
  static Failure Unpack();
  static Failure WriteFailure(const std::filesystem::path& file, std::error_code code);
};

}  // namespace Orv::Data
