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
  // After CopyError: whether a full disk stopped the unpacking, rather than a file that could not
  // be written for another reason.
  static bool failedForRoom();

 private:
  static Task Unzip(ABVersion abv, Action<> CopyStart, Action<> CopyFinished, Action<> Error);
  // Copies the archive and unpacks it; the error of the first file that could not be written.
  static std::error_code Unpack();
};

}  // namespace Orv::Data
