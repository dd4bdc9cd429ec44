#include "desktop/launch.h"

#include <stdexcept>

#include "desktop/services/local_sdk.h"
#include "desktop/services/local_store.h"
#include "engine/prelude.h"
#include "engine/system/device.h"
#include "engine/system/folder_lock.h"
#include "engine/system/paths.h"
#include "engine/system/save_queue.h"

namespace desktop {

Launch::Launch(const LaunchOptions& options) {
  if (!options.dataFolder.empty()) Paths::SetPersistent(options.dataFolder);
  if (!options.language.empty()) Device::SetLocale(options.language);
  lock_ = std::make_unique<FolderLock>(Paths::Persistent());
  if (lock_->refused()) {
    throw std::runtime_error(
        Format("another copy of the game is running on the data folder {0}", Paths::Persistent()));
  }
  // A change that a kill cut short is completed before anything is read.
  SaveQueue::Open(Paths::Persistent());
}

Launch::~Launch() {
  Frame::AnnounceQuit();
  // The saves are safe before anything is taken apart.
  SaveQueue::Flush();
  Frame::Reset();
  SaveQueue::Flush();
}

void Launch::Boot() {
  LocalSdk::Install();
  LocalStore::Install();
  if (!Scenes::LoadNow("Splash")) throw std::runtime_error("the game's content is missing");
}

}  // namespace desktop
