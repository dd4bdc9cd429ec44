#include "game/data/install/copy_on_install.h"

#include <cerrno>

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

CopyOnInstall::Failure lastFailure = CopyOnInstall::Failure::None;

CopyOnInstall::Failure WriteFailure(std::error_code code) {
  const bool full = code == std::errc::no_space_on_device || code == std::errc::file_too_large ||
                    code.value() == EDQUOT;
  return full ? CopyOnInstall::Failure::NoRoom : CopyOnInstall::Failure::Unwritable;
}

}  // namespace

void CopyOnInstall::ApplicationOn(const Ref<Component>& worker, DataCore& dataCore,
                                  Action<> CopyStart, Action<> CopyFinished, Action<> NoCopy,
                                  Action<> CopyError) {
  if (Prefs::GetString(kVersionKey) == Application::version()) {
    NoCopy();
    return;
  }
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

Task CopyOnInstall::Unzip(ABVersion abv, Action<> CopyStart, Action<> CopyFinished,
                          Action<> Error) {
  CopyStart();
  // The splash screen is drawn before the disk work begins.
  co_await NextFrame();

  // A write that fails is tried again once, as a save is.
  lastFailure = Unpack();
  if (lastFailure == Failure::NoRoom || lastFailure == Failure::Unwritable) {
    co_await Seconds(kRetrySeconds);
    lastFailure = Unpack();
  }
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
    return WriteFailure(copied.code);
  }
  std::error_code notWritten;
  if (Util::UnZipClass::UnZip(root / kArchive, root, {}, &notWritten)) return Failure::None;
  return notWritten ? WriteFailure(notWritten) : Failure::DamagedArchive;
}

}  // namespace Orv::Data
