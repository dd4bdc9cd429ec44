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

std::error_code lastFailure;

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

bool CopyOnInstall::failedForRoom() {
  return lastFailure == std::errc::no_space_on_device || lastFailure == std::errc::file_too_large ||
         lastFailure.value() == EDQUOT;
}

Task CopyOnInstall::Unzip(ABVersion abv, Action<> CopyStart, Action<> CopyFinished,
                          Action<> Error) {
  CopyStart();
  // The splash screen is drawn before the disk work begins.
  co_await NextFrame();

  // A write that fails is tried again once, as a save is.
  lastFailure = Unpack();
  if (lastFailure) {
    co_await Seconds(kRetrySeconds);
    lastFailure = Unpack();
  }
  if (!lastFailure && abv.overWriteCfg()) {
    CopyFinished();
  } else {
    Error();
  }
}

std::error_code CopyOnInstall::Unpack() {
  const std::filesystem::path root = DeviceInfo::PersistRootPath();
  const FileResult copied = Files::Copy(DeviceInfo::StreamingPath() / kArchive, root / kArchive);
  if (!copied) {
    Log::Error(copied.error);
    return copied.code;
  }
  std::error_code failure;
  if (!Util::UnZipClass::UnZip(root / kArchive, root, {}, &failure) && !failure) {
    failure = std::make_error_code(std::errc::io_error);
  }
  return failure;
}

}  // namespace Orv::Data
