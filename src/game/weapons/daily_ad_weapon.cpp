/*
 * Picks one weapon a day for a rewarded advertisement and credits its fragments. CheckRandomAd
 * stores its draw under the day, so later calls that day answer the same weapon. Credit marks the
 * day in the preferences, after which CheckRandomAd answers -1 until Today changes. The number of
 * advertisements watched limits the offers and steers the draw.
 */
#include "game/weapons/daily_ad_weapon.h"

#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/lobby/ui_manager.h"

namespace {

// Negative once the player holds more than rewardFragmentCount, so CheckRandomAd tests for above 0
// and FragmentsDue clamps.
int Missing(const pellam::WeaponDefine& weapon) {
  return weapon.rewardFragmentCount - Profile().GetFragmentCounts(weapon.id);
}

int Draw(const std::vector<int>& candidates) {
  if (candidates.empty()) return -1;
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

std::string DailyAdWeapon::Today() { return UIManager::CurrDateTime(); }

bool DailyAdWeapon::WatchedDayAdReward() {
  return Prefs::Has(kWatchedDayKey) && Prefs::GetString(kWatchedDayKey) == Today();
}

int DailyAdWeapon::CheckRandomAd() {
  const int count = Profile().WatchedAdCount();
  if (count >= kMaxAdvertisements || WatchedDayAdReward()) return -1;
  const std::string day = Today();
  if (Profile().IsRandomComplete(day)) {
    const int chosen = Profile().GetDayAdsWeapon(day);
    const auto weapon = Tables().GetWeaponByid(chosen);
    // A stored weapon that has been completed since the draw is not offered again; a new one is
    // drawn and replaces it for the day.
    if (weapon && Missing(*weapon) > 0) return chosen;
  }
  const int picked = RandomAd(count);
  if (picked != -1) Profile().SetDayAdWeapon(day, picked);
  return picked;
}

int DailyAdWeapon::RandomAd(int count) {
  const std::vector<Row<pellam::WeaponDefine>> pool = UIManager::GetLuckyDrawList();
  if (pool.empty()) return -1;
  // `count` is the advertisements already watched, so 0 to 3 qualify. When no weapon misses more
  // than thirty, the general draw below takes over.
  if (count <= kEarlyOffers) {
    if (const int early = Draw(GetWeapons(kManyMissing, pool)); early != -1) return early;
  }
  return GetRandomWeapon(pool);
}

std::vector<int> DailyAdWeapon::GetWeapons(int count,
                                           const std::vector<Row<pellam::WeaponDefine>>& pool) {
  std::vector<int> found;
  for (const auto& weapon : pool) {
    if (Missing(*weapon) > count) found.push_back(weapon->id);
  }
  return found;
}

int DailyAdWeapon::GetRandomWeapon(const std::vector<Row<pellam::WeaponDefine>>& pool) {
  std::vector<int> found;
  for (const auto& weapon : pool) {
    const int missing = Missing(*weapon);
    if (missing < kFewMissing || missing > kManyMissing) found.push_back(weapon->id);
  }
  return Draw(found);
}

// Uses the same bounds as GetRandomWeapon, so change them together. Missing 35 gives 10, missing 7
// gives 7, and a surplus gives 0.
int DailyAdWeapon::FragmentsDue(const pellam::WeaponDefine& weapon) {
  const int missing = Missing(weapon);
  if (missing > kManyMissing) return kFragmentsPerAdvertisement;
  if (missing >= kFewMissing) {
    Log::Warning("Radom Exit Error:CheckCurFragment{0}", missing);
    return 0;
  }
  return std::max(missing, 0);
}

int DailyAdWeapon::Credit(const pellam::WeaponDefine& weapon) {
  if (WatchedDayAdReward()) return 0;
  // Must be worked out before the count is raised, since Missing reads that count.
  const int fragments = FragmentsDue(weapon);
  Profile().SetFragmentCounts(weapon.id,
                              pellam::data::Sum(Profile().GetFragmentCounts(weapon.id), fragments));
  Profile().SetBpAdCount(pellam::data::Sum(Profile().WatchedAdCount(), 1));
  Prefs::SetString(kWatchedDayKey, Today());
  return fragments;
}
