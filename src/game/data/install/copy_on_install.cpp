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

Task CopyOnInstall::Unzip(ABVersion abv, Action<> CopyStart, Action<> CopyFinished,
                          Action<> Error) {
  CopyStart();
  // The splash screen is drawn before the disk work begins.
  co_await NextFrame();

  const std::filesystem::path root = DeviceInfo::PersistRootPath();
  if (copyZip(kArchive) && Util::UnZipClass::UnZip(root / kArchive, root) && abv.overWriteCfg()) {
    CopyFinished();
  } else {
    Error();
  }
}

bool CopyOnInstall::copyZip(std::string_view zipName) {
  const FileResult copied =
      Files::Copy(DeviceInfo::StreamingPath() / zipName, DeviceInfo::PersistRootPath() / zipName);
  if (!copied) Log::Error(copied.error);
  return static_cast<bool>(copied);
}

}  // namespace Orv::Data
