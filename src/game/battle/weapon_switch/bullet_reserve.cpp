/*
 * Works out bullet stocks from the profile and the weapon table. Outside the dungeon no timer
 * runs: Restore credits the bullets due since the last restore time and moves that time on, and
 * WaitText measures from it.
 */
#include "game/battle/weapon_switch/bullet_reserve.h"

#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/util/utils.h"
#include "game/modes/mode_contracts.h"

namespace BulletReserve {

namespace {

constexpr int kFullStockPrice = 1000;

int SecondsSinceRestore(const pellam::WeaponDefine& weapon) {
  // A device clock set back gives 0, not a negative time.
  return pellam::data::Saturated(
      std::max<int64_t>(0, pellam::Utils::timestamp() - Profile().GetRestoreTimestamp(weapon.id)));
}

}  // namespace

int DungeonStock(int weaponID) {
  constexpr int kFull = DungonManager::kBulletsPerWeapon;
  return math::Clamp(kFull - Profile().GetDungonBullet(weaponID), 0, kFull);
}

float SecondsPerBullet(const pellam::WeaponDefine& weapon) {
  // At a speed of 2 a bullet takes 30 s. Without a speed the wait is so long that none falls due.
  return weapon.restoreSpeed > 0 ? 60 / weapon.restoreSpeed : math::kMaxFloat;
}

int Restore(const pellam::WeaponDefine& weapon) {
  const int stock = Profile().GetWeaponBulletCount(weapon.id);
  const double passed = SecondsSinceRestore(weapon);
  const double each = SecondsPerBullet(weapon);
  const int gained = std::min(math::FloorToInt(passed / each), weapon.bulletLimit - stock);
  if (gained <= 0) return stock;
  Profile().SetWeaponBulletCount(weapon.id, stock + gained);
  // Keeps the part already waited: 70 s at 30 s each gives 2 bullets and sets the time 10 s back.
  Profile().OnBulletsRestore(
      weapon.id, pellam::Utils::timestamp() - math::FloorToInt(std::fmod(passed, each)));
  return stock + gained;
}

std::string WaitText(const pellam::WeaponDefine& weapon) {
  const int seconds =
      std::max(0, math::ToInt(SecondsPerBullet(weapon)) - SecondsSinceRestore(weapon));
  return Format("{0:d2}:{1:d2}", seconds / 60 % 60, seconds % 60);
}

int RefillPrice(const pellam::WeaponDefine& weapon, int stock) {
  return weapon.bulletLimit > 0
             ? kFullStockPrice / weapon.bulletLimit * (weapon.bulletLimit - stock)
             : 0;
}

}  // namespace BulletReserve
