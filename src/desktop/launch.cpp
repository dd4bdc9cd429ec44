/*
 * Takes the data folder for one run, checks that its saves can be read, starts the first scene,
 * and saves again on the way out. Whatever keeps the game from starting leaves as a Refusal with
 * its cause and subject. The constructor settles the folder and the language that Boot() then
 * builds on. If the constructor throws, the destructor does not run, so a refused start goes
 * through no quit and no flush.
 */
#include "desktop/launch.h"

#include <stdexcept>

#include "desktop/services/local_sdk.h"
#include "desktop/services/local_store.h"
#include "engine/prelude.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/folder_lock.h"
#include "engine/system/paths.h"
#include "engine/system/save_queue.h"
#include "game/data/tables/written_languages.h"

namespace desktop {

std::string LanguageWarning(std::string_view locale) {
  if (locale.empty() || pellam::IsWrittenIn(Device::LanguageOf(locale))) return {};
  return Format(
      "the game is not written in \"{0}\" and speaks English in its place; --lang takes {1}",
      locale, pellam::WrittenLanguageCodes());
}

Launch::Launch(const LaunchOptions& options) {
  // The folder is set before Paths::Persistent() is asked for it, so that the lock, the save queue
  // and the services all work on the same one.
  if (!options.dataFolder.empty()) Paths::SetPersistent(options.dataFolder);
  if (!options.language.empty()) Device::SetLocale(options.language);
  const std::filesystem::path folder = Paths::Persistent();
  lock_ = std::make_unique<FolderLock>(folder);
  if (lock_->refused()) {
    throw Refusal(Refusal::Cause::SecondCopy, folder.string(),
                  Format("another copy of the game is running on the data folder {0}", folder));
  }
  if (!lock_->failure().empty()) {
    throw Refusal(Refusal::Cause::UnusableFolder, folder.string(),
                  Format("the data folder {0} cannot be used: {1}", folder, lock_->failure()));
  }
  // A change that a kill cut short is completed before anything is read.
  try {
    SaveQueue::Open(folder);
  } catch (const UnreadableSave& error) {
    throw Refusal(Refusal::Cause::UnreadableSave, error.file.filename().string(),
                  Format("the saves cannot be read: {0}", error.what()));
  }
  RefuseUnreadableSaves(folder);
}

// A save that is there but cannot be read is not damaged: it is left alone, and the game does
// not start over it, since starting afresh would soon write over it.
void Launch::RefuseUnreadableSaves(const std::filesystem::path& folder) {
  for (const std::filesystem::path& entry : Files::List(folder)) {
    const std::string kind = entry.extension().string();
    // Only the last extension counts: "store.json.prev" is checked as ".prev". Other files in the
    // folder cannot stop the game.
    if (kind != ".bin" && kind != ".json" && kind != ".prev" && kind != ".journal") continue;
    const FileContent content = Files::Read(entry);
    // A file that has gone since the folder was listed is no reason to refuse.
    if (content || content.missing()) continue;
    throw Refusal(Refusal::Cause::UnreadableSave, entry.filename().string(),
                  Format("the saved file {0} cannot be read ({1}), so the game does not start. It "
                         "is left as it is: make it a readable file again, then start the game",
                         entry, content.code.message()));
  }
}

Launch::~Launch() {
  Frame::AnnounceQuit();
  // The saves are safe before anything is taken apart.
  SaveQueue::Flush();
  Frame::Reset();
  // Writes what was queued while Frame::Reset() ran. The member lock_ is destroyed after this
  // body, so it outlasts both flushes.
  SaveQueue::Flush();
}

void Launch::Boot() {
  try {
    // Both services are in place before the first scene loads, so that its objects can call them
    // from the start.
    LocalSdk::Install();
    LocalStore::Install();
  } catch (const std::exception& error) {
    throw Refusal(Refusal::Cause::BrokenInstall, "templates/desktop",
                  Format("the game's own screens cannot be made ({0}), so the game does not "
                         "start. Install the game again",
                         error.what()));
  }
  if (!Scenes::LoadNow("Splash")) {
    throw Refusal(Refusal::Cause::BrokenInstall, "scenes/Splash.yaml",
                  "the first scene, scenes/Splash.yaml, cannot be loaded (the log says why), so "
                  "the game does not start. Install the game again");
  }
}

}  // namespace desktop
