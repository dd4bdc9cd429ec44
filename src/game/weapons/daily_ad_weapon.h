#pragma once

#include <string>
#include <vector>

#include "game/data/tables/data_manager.h"

// The weapon that the backpack offers once a day for a rewarded advertisement, which gives
// fragments of it. At most ten are ever offered.
struct DailyAdWeapon {
  // The preference that holds the day whose advertisement was watched.
  static constexpr char kWatchedDayKey[] = "DAY_WEAPON_AD";
  static constexpr int kMaxAdvertisements = 10;
  // The first few offers are of weapons that still miss many fragments.
  static constexpr int kEarlyOffers = 3;
  static constexpr int kManyMissing = 30;
  static constexpr int kFewMissing = 10;
  static constexpr int kFragmentsPerAdvertisement = 10;

  // Today, as the day's keys are written.
  static std::string Today();
  // The weapon offered today, drawn once a day; -1 for none.
  static int CheckRandomAd();
  static bool WatchedDayAdReward();
  static int RandomAd(int count);
  // The pool's weapons that miss more than `count` fragments.
  static std::vector<int> GetWeapons(int count, const std::vector<Row<pellam::WeaponDefine>>& pool);
  // One of those that miss fewer than ten or more than thirty; -1 for none.
  static int GetRandomWeapon(const std::vector<Row<pellam::WeaponDefine>>& pool);

  // The fragments that one advertisement gives for the weapon, as it stands: 0 where none are due.
  static int FragmentsDue(const pellam::WeaponDefine& weapon);
  // After a watched advertisement: credits the fragments, counts the advertisement and marks the
  // day, all in one change. Answers the fragments credited; nothing twice in a day.
  static int Credit(const pellam::WeaponDefine& weapon);
};
