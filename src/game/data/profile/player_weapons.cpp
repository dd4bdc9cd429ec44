/*
 * Records which weapons the player owns, which one is in use per type, and their bullets,
 * fragments and daily ad weapon. Ownership and use are separate maps: weapons holds a state per
 * weapon id, and weaponsinuse holds one weapon id per type. UpdateWeapon brings both into line
 * with the weapon table, adding rows and replacing weapons in use that no longer fit. The other
 * methods look up the table for types and bullet limits, and most changes are followed by
 * SaveInfo.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"

namespace pellam {

namespace {

// Readable name for log messages; a type not listed appears as its number. The map is built once,
// on the first call.
std::string WeaponTypeName(int type) {
  static const engine::OrderedMap<int, std::string> names{{0, "Riflt"},   {1, "Sniper"},
                                                          {2, "Shotgun"}, {3, "Machinegun"},
                                                          {20000, "Bow"}, {30000, "Crossbow"}};
  return names.ValueOr(type, std::to_string(type));
}

}  // namespace

// Returns an ordered copy. The cast needs WeaponState and the stored enum to share their numbers.
engine::OrderedMap<int, WeaponState> Player::weapons() const {
  engine::OrderedMap<int, WeaponState> states;
  for (const auto& entry : _info->weapons()) {
    states[entry.key()] = static_cast<WeaponState>(entry.value());
  }
  return states;
}

// Ids below 1 are ignored, which lets SetDefaultWeaponDirectly pass -1. weaponOwned runs after the
// state is stored, so a listener already finds the weapon owned. It also runs when the weapon was
// owned before.
void Player::SetWeaponOwn(int weaponID) {
  if (weaponID < 1) return;
  SetValue(_info->mutable_weapons(), weaponID, data::Own);
  SaveInfo();
  weaponOwned(weaponID);
}

void Player::SetWeaponInStock(int weaponID) {
  if (weaponID < 0) return;
  SetValue(_info->mutable_weapons(), weaponID, data::InStock);
  SaveInfo();
}

// Changes the state without calling SaveInfo.
void Player::DeactivateWeapon(int weaponID) {
  SetValue(_info->mutable_weapons(), weaponID, data::Inactive);
}

bool Player::IsWeaponOwn(int weaponID) const {
  return ValueOf(_info->weapons(), weaponID) == data::Own;
}

bool Player::IsWeaponInactive(int weaponID) const {
  return ValueOf(_info->weapons(), weaponID) == data::Inactive;
}

// Looks at the stored entries, not at the weapon table, so it depends on UpdateWeapon having added
// the common weapons. With no entries the result is true.
bool Player::IsOwnAllWeapon() const {
  return std::ranges::all_of(_info->weapons(),
                             [](auto& entry) { return entry.value() == data::Own; });
}

// Adds common weapons missing from the save as Inactive, then repairs the weapons in use. It saves
// once at the end, and only if something changed.
void Player::UpdateWeapon() {
  const int known = _info->weapons_size();
  for (const WeaponDefine& weapon : Tables().Weapon) {
    if (weapon.isCommon >= 1 && !FindEntry(_info->weapons(), weapon.id)) {
      SetValue(_info->mutable_weapons(), weapon.id, data::Inactive);
    }
  }
  // The loop above only adds entries, so a larger size is enough to show a change.
  bool changed = _info->weapons_size() > known;
  // A weapon in use without its row would start no level.
  std::vector<std::pair<int, int>> unknown;
  for (const auto& inUse : _info->weaponsinuse()) {
    const auto weapon = Tables().GetWeaponByid(inUse.value());
    // A weapon filed under the wrong type is treated like one that does not exist.
    if (!weapon || weapon->weaponType != inUse.key())
      unknown.emplace_back(inUse.key(), inUse.value());
  }
  // The repair runs over a separate list because it changes weaponsinuse, which must not happen
  // while that map is being looped over.
  for (const auto& [type, weaponID] : unknown) {
    const int fallback = DefaultWeapon(type);
    engine::Log::Error(
        "player.bin holds weapon {0} in use as its {1}, which the game does not have; "
        "{2} is used",
        weaponID, WeaponTypeName(type), fallback);
    // No weapon of this type exists, so the type loses its entry and GetWeaponInUse returns -1 for
    // it.
    if (fallback == -1) {
      data::RemoveEntry(_info->mutable_weaponsinuse(), type);
    } else {
      SetValue(_info->mutable_weaponsinuse(), type, fallback);
      // The replacement has to be owned too. The state is set directly rather than through
      // SetWeaponOwn, so weaponOwned does not run and there is no extra save.
      if (!IsWeaponOwn(fallback)) SetValue(_info->mutable_weapons(), fallback, data::Own);
    }
    changed = true;
  }
  if (changed) SaveInfo();
}

// Prefers the fixed starter weapon, but only if the table has it under the requested type.
// Otherwise the first table row of that type is taken, and -1 means there is none.
int Player::DefaultWeapon(WeaponTypeId type) {
  const int starter = type.value == WeaponTypeId::kRifle     ? kStarterRifle
                      : type.value == WeaponTypeId::kShotgun ? kStarterShotgun
                                                             : -1;
  const auto row = Tables().GetWeaponByid(starter);
  if (row && row->weaponType == type.value) return starter;
  const auto& all = Tables().Weapon;
  const auto first = std::ranges::find(all, type.value, &WeaponDefine::weaponType);
  return first == all.end() ? -1 : first->id;
}

// -1 means no weapon of this type is in use.
int Player::GetWeaponInUse(WeaponTypeId type) const {
  const auto* entry = FindEntry(_info->weaponsinuse(), type.value);
  return entry ? entry->value() : -1;
}

int Player::GetWeaponInUseCS() const { return GetWeaponInUse(WeaponTypeId::kMachinegun); }

bool Player::IsWeaponInUse(int weaponID) const {
  return std::ranges::any_of(_info->weaponsinuse(),
                             [&](auto& entry) { return entry.value() == weaponID; });
}

void Player::SetWeaponInUse(int weaponID) {
  const auto weapon = Tables().GetWeaponByid(weaponID);
  if (!weapon) return;
  // The key comes from the table, so a weapon can only take the place of its own type. Ownership
  // is not looked at here.
  SetValue(_info->mutable_weaponsinuse(), weapon->weaponType, weaponID);
  SaveInfo();
}

// Puts another owned weapon of the type in place of equipWeaponID, preferring the highest
// orderNum. With owned weapons at 3, 7 and 5, replacing the one at 7 picks 5, and replacing any
// other picks 7. Without owned weapons of the type nothing changes.
void Player::ReplaceWeaponInUse(WeaponTypeId type, int equipWeaponID) {
  std::vector<Row<WeaponDefine>> owned;
  for (const auto& entry : _info->weapons()) {
    const auto weapon = Tables().GetWeaponByid(entry.key());
    if (entry.value() == data::Own && weapon && weapon->weaponType == type.value) {
      owned.push_back(weapon);
    }
  }
  if (owned.empty()) return;
  std::ranges::stable_sort(owned, std::greater(), [](auto weapon) { return weapon->orderNum; });

  if (owned[0]->id != equipWeaponID) {
    SetWeaponInUse(owned[0]->id);
  } else if (owned.size() > 1) {
    SetWeaponInUse(owned[1]->id);
  } else {
    SetWeaponInUse(type.value == WeaponTypeId::kRifle ? kStarterRifle : kStarterShotgun);
  }
}

// Gives the player the first table weapon of the type, owned and in use, and logs that this was
// necessary. Returns -1 if the table has none.
int Player::SetDefaultWeaponDirectly(WeaponTypeId type) {
  const auto& all = Tables().Weapon;
  const auto first = std::ranges::find(all, type.value, &WeaponDefine::weaponType);
  const int weaponID = first == all.end() ? -1 : first->id;
  SetWeaponOwn(weaponID);
  SetWeaponInUse(weaponID);
  engine::Log::Error(
      "Hey, there is no such type weapon in use: {0}, so give you a default weapon: {1}",
      WeaponTypeName(type.value), weaponID);
  return weaponID;
}

// A weapon with no count yet starts full at its bulletLimit. This first read writes to _info, so
// the method is not const, but it does not call SaveInfo.
int Player::GetWeaponBulletCount(int weaponID) {
  const auto weapon = Tables().GetWeaponByid(weaponID);
  if (weapon && !FindEntry(_info->weaponsbullets(), weaponID)) {
    SetValue(_info->mutable_weaponsbullets(), weaponID, weapon->bulletLimit);
  }
  return ValueOf(_info->weaponsbullets(), weaponID);
}

// Keeps the count within 0..bulletLimit: with a limit of 5, 9 becomes 5 and -2 becomes 0. Unknown
// weapons are ignored.
void Player::SetWeaponBulletCount(int weaponID, int bullets) {
  const auto weapon = Tables().GetWeaponByid(weaponID);
  if (!weapon) return;
  SetValue(_info->mutable_weaponsbullets(), weaponID,
           std::max(0, std::min(bullets, weapon->bulletLimit)));
  SaveInfo();
}

// A weapon never counted before is full, since the call below fills it first. An unknown weapon is
// reported as not full.
bool Player::IsFullBullets(int weaponID) {
  const auto weapon = Tables().GetWeaponByid(weaponID);
  return weapon && GetWeaponBulletCount(weaponID) >= weapon->bulletLimit;
}

int64_t Player::GetRestoreTimestamp(int weaponID) const {
  return ValueOf(_info->timestampofgetbullet(), weaponID);
}

void Player::OnBulletsRestore(int weaponID, int64_t timestamp) {
  SetValue(_info->mutable_timestampofgetbullet(), weaponID, timestamp);
  SaveInfo();
}

int Player::GetFragmentCounts(int weaponID) const {
  return ValueOf(_info->weaponfragments(), weaponID);
}

void Player::SetFragmentCounts(int weaponID, int count) {
  SetValue(_info->mutable_weaponfragments(), weaponID, count);
  SaveInfo();
}

// -1 means no weapon was chosen for that day, which IsRandomComplete uses as its test.
int Player::GetDayAdsWeapon(const std::string& day) const {
  const auto* entry = FindEntry(_info->dayads(), day);
  return entry ? entry->value() : -1;
}

bool Player::IsRandomComplete(const std::string& day) const { return GetDayAdsWeapon(day) != -1; }

void Player::SetDayAdWeapon(const std::string& day, int weaponID) {
  // A new day discards the earlier ones, so old days do not pile up in the save. A second call for
  // the same day just overwrites its weapon.
  if (!FindEntry(_info->dayads(), day)) _info->clear_dayads();
  SetValue(_info->mutable_dayads(), data::WellFormed(day), weaponID);
  SaveInfo();
}

}  // namespace pellam
