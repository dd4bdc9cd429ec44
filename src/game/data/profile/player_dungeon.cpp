/*
 * Keeps the progress of a dungeon run in the player's save message, _info: the round, the map, the
 * cells stood on, passed and broken, gun factory contents, the guns in use and the bullets counted
 * per weapon. Getters read straight from _info or return copies. Mutators change _info first and
 * then call SaveInfo, directly or through another method. The per-weapon bullet rows depend on the
 * weapons map, since SyncDungonOwnGun gives each owned weapon a row.
 */
#include <algorithm>

#include "game/data/profile/player.h"
#include "game/data/save/entries.h"

namespace pellam {

namespace {

// Cell reported when no standing cell has been stored.
constexpr int kEntranceCell = 1;

// Treats the repeated field as a set: adding cell 7 to {3, 7} leaves it unchanged. The search is
// linear and the order of first insertion is kept.
void AddOnce(google::protobuf::RepeatedField<int>* cells, int cell) {
  if (std::ranges::count(*cells, cell) == 0) cells->Add(cell);
}

}  // namespace

int64_t Player::GetDungonRefreshTime() const { return _info->dungonrefreshtime(); }

void Player::SetDungonRefreshTime(int64_t timestamp) {
  _info->set_dungonrefreshtime(timestamp);
  SaveInfo();
}

int Player::GetDungonRound() const { return _info->dungonround(); }

void Player::SetDungonRound(int round) {
  _info->set_dungonround(round);
  SaveInfo();
}

int Player::GetDungonMapID() const { return _info->dungonmapid(); }

void Player::SetDungonMapID(int mapID) {
  _info->set_dungonmapid(mapID);
  SaveInfo();
}

// An unset protobuf integer reads as 0, so 0 means "not placed yet" and becomes cell 1. Storing 0
// through the setter therefore puts the player back at the entrance.
int Player::GetDungonStandInfoID() const {
  return _info->dungonstandinfoid() == 0 ? kEntranceCell : _info->dungonstandinfoid();
}

void Player::SetDungonStandInfoID(int cell) {
  _info->set_dungonstandinfoid(cell);
  SaveInfo();
}

int Player::GetLastDungonLevelCellInfoID() const { return _info->lastdungonlevelcellinfoid(); }

void Player::SetLastDungonLevelCellInfoID(int cell) {
  _info->set_lastdungonlevelcellinfoid(cell);
  SaveInfo();
}

int Player::DungonAdCount() const { return _info->dungonadcount(); }

void Player::SetDungonAdCount(int count) {
  _info->set_dungonadcount(count);
  SaveInfo();
}

void Player::ClearDungonAdCount() { SetDungonAdCount(0); }

// Returns a copy, so a caller can add or clear cells while looping over the result.
std::vector<int> Player::GetDungonPassedCells() const {
  return {_info->dungonpassedcells().begin(), _info->dungonpassedcells().end()};
}

// Despite the singular argument, this adds one cell to the list and does not replace it.
// ClearDungonPassedCells is what empties it.
void Player::SetDungonPassedCells(int cell) {
  AddOnce(_info->mutable_dungonpassedcells(), cell);
  SaveInfo();
}

void Player::ClearDungonPassedCells() {
  _info->clear_dungonpassedcells();
  SaveInfo();
}

std::vector<int> Player::GetDungonBrokenCells() const {
  return {_info->dungonbrokencells().begin(), _info->dungonbrokencells().end()};
}

void Player::SetDungonBrokenCells(int cell) {
  AddOnce(_info->mutable_dungonbrokencells(), cell);
  SaveInfo();
}

void Player::ClearDungonBrokenCells() {
  _info->clear_dungonbrokencells();
  SaveInfo();
}

std::string Player::GetGunFactoryContents(int cell) const {
  return ValueOf(_info->gunfactorys(), cell);
}

void Player::SetGunFactoryContents(int cell, const std::string& contents) {
  // The text goes through data::WellFormed before it enters the message, because protobuf string
  // fields are meant to hold UTF-8.
  SetValue(_info->mutable_gunfactorys(), cell, data::WellFormed(contents));
  SaveInfo();
}

void Player::ClearGunFactoryContents(int cell) {
  // Blanks the value but leaves the entry in the map, and a cell without an entry does not gain
  // one.
  if (auto* entry = FindEntry(*_info->mutable_gunfactorys(), cell)) entry->set_value("");
  SaveInfo();
}

// There are two slots, and each type other than the rifle reads the shotgun one.
int Player::GetDungonUsedWeapon(WeaponTypeId type) const {
  return type.value == WeaponTypeId::kRifle ? _info->dungonusedsniper()
                                            : _info->dungonusedshootgun();
}

// Types other than rifle and shotgun change neither slot, unlike in the getter, where they read
// the shotgun slot.
void Player::SetDungonUsedWeapon(WeaponTypeId type, int weaponID) {
  if (type.value == WeaponTypeId::kRifle) _info->set_dungonusedsniper(weaponID);
  if (type.value == WeaponTypeId::kShotgun) _info->set_dungonusedshootgun(weaponID);
  SaveInfo();
}

void Player::ResetDungonUsedGun() {
  _info->set_dungonusedsniper(kStarterRifle);
  _info->set_dungonusedshootgun(kStarterShotgun);
  SaveInfo();
}

// Builds an ordered copy keyed by weapon id, so changing the result does not touch the save.
engine::OrderedMap<int, int> Player::GetDungonBullets() const {
  engine::OrderedMap<int, int> spent;
  for (const auto& entry : _info->dungonbullets()) spent[entry.key()] = entry.value();
  return spent;
}

int Player::GetDungonBullet(int weaponID) const {
  return ValueOf(_info->dungonbullets(), weaponID);
}

void Player::SetDungonBullet(int weaponID, int bullets) {
  SetValue(_info->mutable_dungonbullets(), weaponID, bullets);
  SaveInfo();
}

// Drops all rows and then rebuilds them at 0 for the weapons owned now, so rows of weapons no
// longer owned disappear. SyncDungonOwnGun also does the saving.
void Player::ResetDungonBullet() {
  _info->clear_dungonbullets();
  SyncDungonOwnGun();
}

// Sets the counts to 0 but keeps the rows, whereas ResetDungonBullet rebuilds the set of rows.
void Player::ClearDungonOwnGun() {
  for (auto& entry : *_info->mutable_dungonbullets()) entry.set_value(0);
  SaveInfo();
}

// Adds a 0 row for each owned weapon that lacks one. Existing counts stay as they are, so this can
// run in the middle of a dungeon: with weapons 1 and 2 owned and a row {1: 4}, the result is {1:
// 4, 2: 0}.
void Player::SyncDungonOwnGun() {
  for (const auto& weapon : _info->weapons()) {
    if (weapon.value() == data::Own && !FindEntry(_info->dungonbullets(), weapon.key())) {
      SetValue(_info->mutable_dungonbullets(), weapon.key(), 0);
    }
  }
  SaveInfo();
}

int Player::GetDungonCostSniperBulletCount() const { return _info->dungoncostsniperbulletcount(); }

void Player::AddDungonCostSniperBulletCount() {
  // Counts one shot per call, with the addition going through data::Sum as for the other counters
  // in the profile.
  _info->set_dungoncostsniperbulletcount(data::Sum(GetDungonCostSniperBulletCount(), 1));
  SaveInfo();
}

void Player::ClearDungonCostSniperBulletCount() {
  _info->clear_dungoncostsniperbulletcount();
  SaveInfo();
}

int Player::GetDungonCostShootgunBulletCount() const {
  return _info->dungoncostshootgunbulletcount();
}

void Player::AddDungonCostShootgunBulletCount() {
  _info->set_dungoncostshootgunbulletcount(data::Sum(GetDungonCostShootgunBulletCount(), 1));
  SaveInfo();
}

void Player::ClearDungonCostShootgunBulletCount() {
  _info->clear_dungoncostshootgunbulletcount();
  SaveInfo();
}

}  // namespace pellam
