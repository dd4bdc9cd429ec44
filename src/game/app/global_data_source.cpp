/*
 * Decides when a random boss comes out and builds, packs and uploads the user-data record. The
 * boss draw carries its counters from call to call in the shared object, so each call changes the
 * odds of the next. An upload passes the recording check, then builds the text from the profile,
 * device and battle, compresses it and sends it if it is small enough.
 */
#include "game/app/global_data_source.h"

#include "engine/system/application.h"
#include "engine/system/device.h"
#include "engine/system/prefs.h"
#include "engine/system/wall_clock.h"
#include "game/app/device/detect_hardware.h"
#include "game/app/global_constans.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/compression.h"
#include "game/data/util/utils.h"
#include "game/services/contrast_test.h"
#include "game/services/sdk/ketrova_proxy.h"

namespace {

constexpr char kUserIdKey[] = "UserUniqueDeviceID";
// Bytes after compression, 100 KiB. A record of exactly this size is still sent; a larger one is
// dropped.
constexpr size_t kLargestUpload = 102'400;

int RollPercent() { return Random::Range(0, 100); }

const char* NetworkName() {
  if (Device::network() == Network::None) return "NoNetwork";
  return Device::network() == Network::Local ? "WIFI" : "3G/4G/5G";
}

// Leaves out the build numbers that follow the system's level.
std::string ShortSystemName(const std::string& system) {
  constexpr std::string_view kLevel = "API-";
  const size_t level = system.find(kLevel);
  // Keeps the marker and three characters after it: "Sys / API-33 (b1)" becomes "Sys / API-33 ",
  // the third being the space.
  return level == system.npos ? system : system.substr(0, level + kLevel.size() + 3);
}

template <class... Fields>
std::string Record(const Fields&... fields) {
  // Each field is followed by the separator, the last one too: 7 and "a" give "7#a#".
  return (Format("{0}{1}", fields, Tarsk::GlobalConstans::StringSplite2) + ...);
}

}  // namespace

int GlobalDataSource::weaponType() { return Tables().GetLevelByID(currentLevelID())->fittedWeapon; }

void GlobalDataSource::SetUserId(std::string_view id) {
  // Storing comes before reading back, so a new id and an empty one both end with the stored
  // value.
  if (!id.empty()) Prefs::SetString(kUserIdKey, id);
  knownUserId = Prefs::GetString(kUserIdKey);
}

int GlobalDataSource::GetBossIDByRate(int bossRate) {
  // Every call counts, boss or not. The sixth call clears the flag and lets the draw run again, so
  // a boss on call 5 can be followed by another on call 6.
  if (++continueLevelIndex > ContinueLevelMax) {
    IsRandomBossOut = false;
    continueLevelIndex = 0;
  }
  if (IsRandomBossOut) return 0;
  if (RollPercent() > bossRate) {
    // The raise applies to this call's second roll already. Misses give 20, 40, 60 and so on; the
    // fifth in a row reaches 100, which no roll exceeds, so a boss is certain.
    bossExtraRate += BossExtraRateAdd;
    if (RollPercent() > bossExtraRate) return 0;
  }
  IsRandomBossOut = true;
  bossExtraRate = 0;
  return 1;
}

void GlobalDataSource::UploadUserData(std::string_view recordLocation) const {
  if (!jsonCfgs || !jsonCfgs->IsRecording()) return;
  const std::string name =
      Format(Tarsk::GlobalConstans::UserDataNameReg, WallClock::UtcNow().ToString("yyyyMMddHHmmss"),
             Profile().country, userId());
  const std::string text =
      BuildUserDataParam(Orv::Data::PlayerProxy::instance().maxlevel(), recordLocation);
  const std::string packed = Compression::CompressData(text, CompressionLevel::Optimal);
  if (packed.size() > kLargestUpload) return;
  ketrova::KetrovaProxy::UploadFile(name, packed);
}

std::string GlobalDataSource::BuildUserDataParam(int mainLevelIndex,
                                                 std::string_view recordLocation) const {
  const DeviceFacts& device = Device::facts();
  const auto [bulletsUsed, score] = battleFigures();
  // The fields carry no labels, so their order is the format: whoever reads the record must follow
  // any change to it.
  return Record(userId(), pellam::Utils::timestamp(), Application::version(),
                pellam::ContrastTest::testGroupId(), mainLevelIndex, bulletsUsed, score,
                shortTouchCount, longTouchCount, Profile().FirstLoginTime(), Profile().country,
                Device::language(), device.type, device.model, Device::batteryLevel(),
                Format("{0}:{1}", Screen::pixelHeight(), Screen::pixelWidth()),
                device.memoryMegabytes, device.graphicsMegabytes, device.graphicsApi, NetworkName(),
                ShortSystemName(device.system), EnumName(DetectHardware::Instance().performance),
                recordLocation);
}
