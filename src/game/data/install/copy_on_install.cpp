/*
 * Unpacks the packaged archive into the data folder when the recorded version differs from the
 * running one. ApplicationOn chooses the variant and starts Unzip as a task on the worker; Unzip
 * calls Unpack, which copies and extracts the archive, and then lays the variant's files on top.
 * WriteFailure sorts a failed write into a cause. The outcome stays in two variables of this file,
 * which failure() and failedPath() read after CopyError.
 */
#include "game/data/install/copy_on_install.h"

#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/prefs.h"
#include "game/app/device/device_info.h"
#include "game/data/install/unzip_class.h"
#include "game/services/contrast_test.h"

namespace Orv::Data {

namespace {

constexpr std::string_view kVersionKey = "APP_VERSION";
constexpr std::string_view kArchive = "ReadWritePath.zip";
// As long as a failed save waits for its next try.
constexpr float kRetrySeconds = 2;

// Shared by all calls. Only WriteFailure sets the path, so it has a meaning only while the cause
// is a failed write.
CopyOnInstall::Failure lastFailure = CopyOnInstall::Failure::None;
std::filesystem::path lastFailedPath;

// Of the folders that a file lies in, the nearest that is a file instead.
std::filesystem::path FileAbove(const std::filesystem::path& file,
                                const std::filesystem::path& root) {
  // With root/a a plain file and root/a/b/c.json to be written, this tries root/a/b, then finds
  // root/a. The has_relative_path test ends the climb at the top of the file system, whose parent
  // is itself, should the file not lie under root.
  for (std::filesystem::path above = file.parent_path(); above != root && above.has_relative_path();
       above = above.parent_path()) {
    if (Files::Exists(above) && !Files::IsFolder(above)) return above;
  }
  return file;
}

}  // namespace

void CopyOnInstall::ApplicationOn(const Ref<Component>& worker, DataCore& dataCore,
                                  Action<> CopyStart, Action<> CopyFinished, Action<> NoCopy,
                                  Action<> CopyError) {
  if (Prefs::GetString(kVersionKey) == Application::version()) {
    NoCopy();
    return;
  }
  // CreateABVersion must have run, or abVer throws. The kind is set before the task starts,
  // because Unzip takes a copy of the variant.
  ABVersion& variant = dataCore.abVer();
  if (pellam::ContrastTest::overwriteCfg()) {
    variant.kindOfVersion = 1;
  } else if (pellam::ContrastTest::IsV2()) {
    variant.kindOfVersion = 2;
  }
  worker->StartTask(Unzip(variant, CopyStart, CopyFinished, CopyError));
}

void CopyOnInstall::RepeatAtNextStart() { Prefs::Remove(kVersionKey); }

CopyOnInstall::Failure CopyOnInstall::failure() { return lastFailure; }

std::filesystem::path CopyOnInstall::failedPath() { return lastFailedPath; }

// What a player can mend, in place of the system's words, which the refusal cannot translate.
CopyOnInstall::Failure CopyOnInstall::WriteFailure(const std::filesystem::path& file,
                                                   std::error_code code) {
  const std::filesystem::path root = DeviceInfo::PersistRootPath();
  lastFailedPath = file.lexically_relative(root);
  if (WriteFaultOf(code) == WriteFault::Full) return Failure::NoRoom;
  if (code == std::errc::is_a_directory) return Failure::FolderInTheWay;
  // These codes arrive with the file that was to be written, while the obstacle is one of the
  // folders above it.
  if (code == std::errc::not_a_directory || code == std::errc::file_exists) {
    lastFailedPath = FileAbove(file, root).lexically_relative(root);
    return Failure::FileInTheWay;
  }
  return Failure::Unwritable;
}

Task CopyOnInstall::Unzip(ABVersion abv, Action<> CopyStart, Action<> CopyFinished,
                          Action<> Error) {
  CopyStart();
  // The splash screen is drawn before the disk work begins.
  co_await NextFrame();

  // A write that fails is tried again once, as a save is.
  lastFailure = Unpack();
  // The second try runs the whole of Unpack again, copy included. A damaged archive gets no second
  // try.
  if (lastFailure != Failure::None && lastFailure != Failure::DamagedArchive) {
    co_await Seconds(kRetrySeconds);
    lastFailure = Unpack();
  }
  // The variant's files go on last, or unpacking would replace them. If only that step fails,
  // CopyError comes while failure() is still None.
  if (lastFailure == Failure::None && abv.overWriteCfg()) {
    CopyFinished();
  } else {
    Error();
  }
}

CopyOnInstall::Failure CopyOnInstall::Unpack() {
  const std::filesystem::path root = DeviceInfo::PersistRootPath();
  const FileContent archive = Files::Read(DeviceInfo::StreamingPath() / kArchive);
  if (!archive) {
    Log::Error(archive.error);
    return Failure::DamagedArchive;
  }
  if (const FileResult copied = Files::Write(root / kArchive, archive.bytes); !copied) {
    Log::Error(copied.error);
    return WriteFailure(root / kArchive, copied.code);
  }
  std::optional<Util::UnZipClass::NotWritten> notWritten;
  if (Util::UnZipClass::UnZip(root / kArchive, root, {}, &notWritten)) return Failure::None;
  // One failed write outweighs any number of damaged entries in the answer.
  return notWritten ? WriteFailure(notWritten->file, notWritten->code) : Failure::DamagedArchive;
}

}  // namespace Orv::Data
