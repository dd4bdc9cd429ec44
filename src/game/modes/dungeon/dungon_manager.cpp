/*
 * Runs the rules of the dungeon: it builds the cells of a period, moves the stand across them and
 * draws levels and rewards. The profile keeps what must last, such as passed and broken cells and
 * the stand, and dungonDict is the working copy that BuildDungon derives from it. MoveStand
 * changes the working copy and saves just the broken cells, while the Finish methods save the
 * passed cell and the new stand, so a move needs both to survive a rebuild. RefreshDungon empties
 * dungonDict, which lets the next build fill it again.
 */
#include "game/modes/dungeon/dungon_manager.h"

#include <algorithm>

#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"

using State = DungonCell::State;

namespace {

// After the first ten maps the series goes round the harder half again.
constexpr int kSeriesLength = 10;
// Range leaves out its upper bound, so from round ten on the draw gives a map from 5 to 10.
constexpr int kRepeatFrom = 5;

RandomSource& Chance() { return DungonManager::Instance().chance; }

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

// A GunFactory turns into a supply once there is no gun left to take.
int TypeOf(const pellam::DungonKindsDefine& kind, bool hasAllWeapon) {
  if (kind.dungonType == DungonManager::GunFactory && hasAllWeapon) return DungonManager::Bullet;
  return kind.dungonType;
}

// "id:count" with both parts whole numbers.
std::optional<std::pair<int, int>> ParsePair(std::string_view entry) {
  const std::vector<std::string> parts = Split(entry, ':');
  if (parts.size() != 2) return std::nullopt;
  const auto id = ParseInt(parts[0]);
  const auto count = ParseInt(parts[1]);
  if (!id || !count) return std::nullopt;
  return std::pair{*id, *count};
}

// The first entry of each id that passes the test, in entry order.
std::vector<std::pair<int, int>> Candidates(const std::vector<std::string>& entries,
                                            bool (*available)(int)) {
  // Given "7:5", "7:9" and "8:3", it keeps 7:5 and 8:3 if both ids pass. Malformed entries are
  // skipped without a message.
  std::vector<std::pair<int, int>> found;
  std::vector<int> seen;
  for (const std::string& entry : entries) {
    const auto pair = ParsePair(entry);
    if (!pair || Holds(seen, pair->first)) continue;
    seen.push_back(pair->first);
    if (available(pair->first)) found.push_back(*pair);
  }
  return found;
}

bool IsNotOwned(int weaponID) { return !Profile().IsOwnWeapon(weaponID); }
bool IsEquipOpen(int equipID) { return !DungonManager::IsEquipFull(equipID); }

// Draws up to `count` different entries of the list, in drawing order.
void DrawInto(std::vector<Row<pellam::WeaponDefine>>& offer,
              const std::vector<Row<pellam::WeaponDefine>>& from, size_t count) {
  // Capped by the size of the source list, because the loop below redraws on a duplicate and would
  // not end if too few different entries were left. This holds as long as the source has no
  // duplicates and shares none with the offer. An empty source adds nothing and the loop is not
  // entered.
  const size_t wanted = offer.size() + std::min(count, from.size());
  while (offer.size() < wanted) {
    const auto& weapon = from.at(Chance().Range(0, static_cast<int>(from.size())));
    if (std::ranges::find(offer, weapon) == offer.end()) offer.push_back(weapon);
  }
}

}  // namespace

void DungonCell::CreateCell(int kid, int index, bool hasAllWeapon) {
  kindID = kid;
  // The map content counts from 0, while info rows and the keys of dungonDict count from 1.
  infoID = index + 1;
  state = State::Other;
  if (const auto info = Tables().GetDungonInfoByID(infoID)) {
    rowNum = info->rowNum;
    linkCellIndex = info->openNumber;
    brokenCellIndex = info->brokenNumber;
    seeCellIndex = info->seeNumber;
    pos = {info->posX, info->posY, info->posZ};
  }
  if (const auto kind = Tables().GetDungonKindsByID(kindID)) {
    boxIndex = kind->bossBox;
    dungonType = TypeOf(*kind, hasAllWeapon);
  }
}

void DungonCell::RandomLevel() {
  const auto kind = Tables().GetDungonKindsByID(kindID);
  if (!kind) return;
  // Worked out again here, since the player may have gained the last weapon after the cell was
  // created.
  dungonType = TypeOf(*kind, Profile().IsOwnAllWeapon());
  const std::vector<int>& levels = kind->dungonLevels;
  // A single level needs no draw, and an empty list leaves levelID as it was.
  if (levels.size() == 1) levelID = levels[0];
  if (levels.size() > 1) levelID = levels[Chance().Range(0, static_cast<int>(levels.size()))];
}

void DungonCell::SetPassCell(const std::vector<int>& passed, int standIndex) {
  // The cell under the stand is in the passed list too, because FinishBattleLevelCell records it
  // in both places. Without the first test it would lose its Stand state.
  if (infoID != standIndex && Holds(passed, infoID)) state = State::Passed;
}

bool DungonCell::IsBattle() const {
  using enum DungonManager::DungonType;
  return dungonType == Sniper || dungonType == Shotgun || IsBoss();
}

bool DungonCell::IsBoss() const {
  return dungonType == DungonManager::BossSniper || dungonType == DungonManager::BossShootgun;
}

// Reads "12:3:50" as id 12, type 3 and count 50. A missing or extra part, or one that is not a
// number, rejects the whole entry.
std::optional<DungonLevelAward> DungonLevelAward::Parse(std::string_view entry) {
  const std::vector<std::string> parts = Split(entry, ':');
  if (parts.size() != 3) return std::nullopt;
  const auto id = ParseInt(parts[0]);
  const auto type = ParseInt(parts[1]);
  const auto count = ParseInt(parts[2]);
  if (!id || !type || !count) return std::nullopt;
  return DungonLevelAward{*id, *type, *count};
}

// With refresh at 1 a new period begins first; otherwise the saved one goes on. The result is
// false when the cells were already there, and true when a build was attempted, even if the map
// row was not found.
bool DungonManager::BuildDungon(int refresh) {
  if (refresh == 1) {
    RefreshDungon();
  } else {
    Profile().SyncDungonOwnGun();
  }
  // Read after the refresh, which puts the stand back to 1.
  const int stand = Profile().GetDungonStandInfoID();
  const bool ownsAll = Profile().IsOwnAllWeapon();
  if (!dungonDict.empty()) return false;

  const auto map = Tables().GetDungonMapByID(Profile().GetDungonMapID());
  if (!map) {
    Log::Error("GetDungonMapByID failed, ID: {0}", Profile().GetDungonMapID());
    return true;
  }
  // The last position of the map counts as the final boss, whatever has been broken before it.
  mFinalBossInfoID = static_cast<int>(map->mapContent.size());
  const std::vector<int> passed = Profile().GetDungonPassedCells();
  const std::vector<int> broken = Profile().GetDungonBrokenCells();
  for (size_t i = 0; i < map->mapContent.size(); ++i) {
    const int kind = map->mapContent[i];
    const int index = static_cast<int>(i) + 1;
    // Positions without a kind and broken cells get no entry, but the index still advances.
    // Content of {4, 0, 6} gives cells 1 and 3, so the links in the tables stay right.
    if (kind <= 0 || Holds(broken, index)) continue;
    DungonCell cell;
    cell.CreateCell(kind, static_cast<int>(i), ownsAll);
    if (cell.infoID == stand) cell.StandCell();
    cell.SetPassCell(passed, stand);
    dungonDict.insert_or_assign(index, std::move(cell));
  }
  // Waits until all cells are in place, as links can point to cells further on.
  if (const DungonCell* standing = GetCell(stand)) OpenAround(*standing, true);
  bgHeight = map->backgroundHeight;
  return true;
}

void DungonManager::OpenAround(const DungonCell& stand, bool drawSights) {
  const DungonCell copy = stand;
  for (const int index : copy.linkCellIndex) {
    if (DungonCell* cell = dungonDict.Find(index)) {
      cell->state = State::Select;
      cell->RandomLevel();
    }
  }
  for (const int index : copy.seeCellIndex) {
    DungonCell* cell = dungonDict.Find(index);
    // Links were handled first, so a cell that is both linked and in sight stays selectable and
    // isn't lowered to CanSee.
    if (!cell || cell->state != State::Other) continue;
    cell->state = State::CanSee;
    if (drawSights) cell->RandomLevel();
  }
}

void DungonManager::RefreshDungon() {
  pellam::Player& profile = Profile();
  // Asked before the cells go, and before the passed list is cleared.
  if (mFinalBossInfoID == 0) {
    if (const auto map = Tables().GetDungonMapByID(profile.GetDungonMapID()))
      mFinalBossInfoID = static_cast<int>(map->mapContent.size());
  }
  // Must come before ClearDungonPassedCells, after which the boss would look unbeaten. The block
  // above fills in the boss number when no build has set it yet.
  const bool beaten = IsPassFinalBoss();
  dungonDict.clear();
  profile.SetDungonRefreshTime(pellam::Utils::timestamp());
  profile.SetDungonStandInfoID(1);
  const int round = profile.GetDungonRound();
  const int next =
      round < kSeriesLength ? round + 1 : Chance().Range(kRepeatFrom, kSeriesLength + 1);
  // The map changes on the very first round or after the final boss has fallen; otherwise the same
  // map is played again. Round 0 leads to map 1 and a beaten round 3 to map 4. The round goes on
  // counting past ten even though the map number does not.
  if (round == 0 || beaten) {
    profile.SetDungonMapID(next);
    profile.SetDungonRound(pellam::data::Sum(round, 1));
  }
  profile.ClearDungonPassedCells();
  profile.ClearDungonBrokenCells();
  profile.ResetDungonBullet();
  profile.ResetDungonUsedGun();
  profile.ClearDungonCostShootgunBulletCount();
  profile.ClearDungonCostSniperBulletCount();
  profile.ClearDungonAdCount();
}

bool DungonManager::IsPassFinalBoss() const {
  return Holds(Profile().GetDungonPassedCells(), mFinalBossInfoID);
}

// Falls to zero as the period runs out and is negative afterwards, so IsPeriodOver tests for zero
// or less.
int DungonManager::LeftTime() {
  return pellam::data::Saturated(Profile().GetDungonRefreshTime() + DungonRefreshTime -
                                 pellam::Utils::timestamp());
}

bool DungonManager::IsPeriodOver() {
  // A refresh time of 0 means that no period has been started yet.
  return Profile().GetDungonRefreshTime() == 0 || LeftTime() <= 0;
}

const DungonCell* DungonManager::GetCell(int index) const { return dungonDict.Find(index); }

int DungonManager::GetLevelIDByInfoID(int index) const {
  const DungonCell* cell = GetCell(index);
  // Zero stands for no level, and DungonLevelEnterPanel refuses to start it.
  return cell ? cell->levelID : 0;
}

// Returns null for a cell that is not in dungonDict, such as a broken one, and MoveStand uses that
// to skip dead links. A battle cell draws its level at the moment it becomes selectable.
const DungonCell* DungonManager::RefreshDungonCellData(int index, DungonCellState state) {
  DungonCell* cell = dungonDict.Find(index);
  if (!cell) return nullptr;
  cell->state = state;
  if (state == State::Select && cell->IsBattle()) cell->RandomLevel();
  return cell;
}

void DungonManager::RemoveBrokenCellData(int index) {
  // Saved only if the cell was really there, so a repeated call doesn't record it twice.
  if (dungonDict.erase(index)) Profile().SetDungonBrokenCells(index);
}

// Moves the stand in dungonDict and reports which cells were broken, linked and revealed. Broken
// cells go first, so one that is also linked is no longer found and does not turn up as
// selectable. An unknown goal changes nothing and gives an empty Move.
DungonManager::Move DungonManager::MoveStand(int from, int to) {
  Move move;
  if (!GetCell(to)) return move;
  RefreshDungonCellData(from, State::Passed);
  // A copy, because erasing broken cells from dungonDict while walking the lists of an entry in it
  // could leave the reference dangling.
  const DungonCell goal = *RefreshDungonCellData(to, State::Stand);
  for (const int index : goal.brokenCellIndex) {
    if (!GetCell(index)) continue;
    RemoveBrokenCellData(index);
    move.broken.push_back(index);
  }
  for (const int index : goal.linkCellIndex) {
    if (RefreshDungonCellData(index, State::Select)) move.linked.push_back(index);
  }
  for (const int index : goal.seeCellIndex) {
    const DungonCell* cell = GetCell(index);
    if (!cell || cell->state != State::Other) continue;
    RefreshDungonCellData(index, State::CanSee);
    move.revealed.push_back(index);
  }
  return move;
}

// Writes to the profile alone. The cell states on the map change through MoveStand.
void DungonManager::FinishBattleLevelCell(int index) {
  Profile().SetDungonPassedCells(index);
  Profile().SetDungonStandInfoID(index);
}

void DungonManager::FinishBulletCell(int index) {
  Profile().ClearDungonOwnGun();
  FinishBattleLevelCell(index);
}

void DungonManager::FinishGunFactoryCell(int weaponID, int index) {
  // The number saved is the bullets used, not those left, so 0 means a full gun.
  Profile().SetDungonBullet(weaponID, 0);
  FinishBattleLevelCell(index);
}

// One gun with a bullet left is enough for false. With no guns at all the loop doesn't run and the
// answer is true.
bool DungonManager::IsEmptyBullet() {
  for (const auto& [weapon, used] : Profile().GetDungonBullets()) {
    if (DungonBulletPerGun - used >= 1) return false;
  }
  return true;
}

// Saves the offer for each cell, so reopening a factory shows the same guns instead of a new draw.
// Guns that the player has come to own are dropped from a saved offer, and when none remain the
// record is cleared and a new offer is drawn.
std::vector<Row<pellam::WeaponDefine>> DungonManager::GetRewardWeapons(int index) {
  const std::string stored = Profile().GetGunFactoryContents(index);
  if (!stored.empty()) {
    std::vector<Row<pellam::WeaponDefine>> kept = PreRewardWeapons(stored);
    if (!kept.empty()) return kept;
    Profile().ClearGunFactoryContents(index);
  }
  std::vector<Row<pellam::WeaponDefine>> offer = RandomRewardWeapons();
  Profile().SetGunFactoryContents(index, RecordRewardWeapons(offer));
  return offer;
}

std::vector<Row<pellam::WeaponDefine>> DungonManager::RandomRewardWeapons() const {
  const OrderedMap<int, int> guns = Profile().GetDungonBullets();
  std::vector<Row<pellam::WeaponDefine>> rifles, shotguns;
  for (const auto& [id, state] : Profile().weapons()) {
    const auto weapon = Tables().GetWeaponByid(id);
    if (!weapon || weapon->isCommon < 1 || guns.contains(id)) continue;
    if (weapon->weaponType == static_cast<int>(Global::WeaponType::Riflt)) rifles.push_back(weapon);
    if (weapon->weaponType == static_cast<int>(Global::WeaponType::Shotgun))
      shotguns.push_back(weapon);
  }
  std::vector<Row<pellam::WeaponDefine>> offer;
  DrawInto(offer, rifles, DungonGunFactoryPerKind);
  // Shotguns get the places that rifles left free, up to their own limit. If the limits were 2 of
  // a kind and 3 in all, two rifles would leave room for one shotgun. The subtraction is unsigned,
  // so the limit for a kind must not exceed the total.
  const size_t room = DungonGunFactoryCount - offer.size();
  DrawInto(offer, shotguns, std::min<size_t>(room, DungonGunFactoryPerKind));
  return offer;
}

std::vector<Row<pellam::WeaponDefine>> DungonManager::PreRewardWeapons(std::string_view stored) {
  std::vector<Row<pellam::WeaponDefine>> weapons;
  for (const std::string& part : Split(stored, ':')) {
    const auto id = ParseInt(part);
    if (!id || Profile().IsOwnWeapon(*id)) continue;
    if (const auto weapon = Tables().GetWeaponByid(*id)) weapons.push_back(weapon);
  }
  return weapons;
}

// Writes the form that PreRewardWeapons splits again, for example "12:15:20". The separator has to
// be the same in both.
std::string DungonManager::RecordRewardWeapons(
    const std::vector<Row<pellam::WeaponDefine>>& weapons) {
  std::vector<std::string> ids;
  for (const auto& weapon : weapons) ids.push_back(std::to_string(weapon->id));
  return Join(ids, ":");
}

// Draws the award without giving it; nothing is saved here. The fixed gold is added once, and once
// more for each non-empty list that has no candidate left. With fixed gold of 100, all equipment
// full and all guns owned, the boss pays 300. A cell that is no boss gives nullopt, while a boss
// without a kind row gives a default award.
std::optional<BossAward> DungonManager::GenerateBossAward(int index) const {
  const DungonCell* cell = GetCell(index);
  if (!cell || !cell->IsBoss()) return std::nullopt;
  BossAward award;
  const auto kind = Tables().GetDungonKindsByID(cell->kindID);
  if (!kind) return award;
  if (kind->talentAward > 0) award.talentNum = kind->talentAward;
  award.gold = pellam::data::Sum(award.gold, kind->fixedGoldAward);
  RandomEquipAward(*kind, award);
  RandomWeaponAward(*kind, award);
  return award;
}

void DungonManager::RandomEquipAward(const pellam::DungonKindsDefine& kind, BossAward& award) {
  // A kind that lists no equipment pays no gold in its place. That is only for lists whose entries
  // have all been ruled out.
  if (kind.equipAwards.empty()) return;
  const auto found = Candidates(kind.equipAwards, &IsEquipOpen);
  if (found.empty()) {
    award.gold = pellam::data::Sum(award.gold, kind.fixedGoldAward);
    return;
  }
  std::tie(award.equipFragmentID, award.equipFragmentCount) =
      found[Chance().Range(0, static_cast<int>(found.size()))];
}

void DungonManager::RandomWeaponAward(const pellam::DungonKindsDefine& kind, BossAward& award) {
  if (kind.gunAwards.empty()) return;
  const auto found = Candidates(kind.gunAwards, &IsNotOwned);
  if (found.empty()) {
    award.gold = pellam::data::Sum(award.gold, kind.fixedGoldAward);
    return;
  }
  std::tie(award.weaponFragmentID, award.weaponFragmentCount) =
      found[Chance().Range(0, static_cast<int>(found.size()))];
}

bool DungonManager::IsEquipFull(int equipID) {
  const auto equipment = Tables().GetMateEquipmentByID(equipID);
  // Equipment without a table row counts as not full, so it remains a candidate in
  // RandomEquipAward.
  return equipment && Profile().GetEquipmentFragments(equipID) == equipment->maxFragmentCount;
}

// Adds fragments and unlocks the weapon when a set is complete, returning true in that case. With
// 45 held, 10 added and 50 needed, the weapon is owned and 5 remain. At most one set is taken off
// in a call, so 45 plus 60 leaves 55.
bool DungonManager::AddWeaponFragment(int weaponID, int count) {
  if (weaponID < 1 || count < 1) return false;
  int total = pellam::data::Sum(count, Profile().GetFragmentCounts(weaponID));
  const auto weapon = Tables().GetWeaponByid(weaponID);
  bool completed = false;
  // A maximum of zero means that the weapon can't be completed from fragments, and the count just
  // grows.
  if (weapon && weapon->maxFragmentCount > 0 && total >= weapon->maxFragmentCount) {
    Profile().SetWeaponOwn(weaponID);
    total -= weapon->maxFragmentCount;
    completed = true;
  }
  Profile().SetFragmentCounts(weaponID, total);
  return completed;
}

// Reads the same entries as ShowLevelAwards but without a panel. Malformed ones are left out, and
// an unknown level gives an empty list.
std::vector<DungonLevelAward> DungonManager::ParseLevelAward(int levelID) {
  std::vector<DungonLevelAward> awards;
  const auto level = Tables().GetLevelByID(levelID);
  if (!level) return awards;
  for (const std::string& entry : level->dungonBattleRewards) {
    if (const auto award = DungonLevelAward::Parse(entry)) awards.push_back(*award);
  }
  return awards;
}
