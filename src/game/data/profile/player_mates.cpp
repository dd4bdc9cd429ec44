/*
 * Stores the player's mates, the equipment fragments that complete them, and the talents with
 * their points. Fragment and talent rules come from the game tables, while the player's counts
 * live in _info and are saved after a change. Fragments are counted twice, in a lasting total and
 * in a temporary one that can be released on its own. The shotgun range ratio is stored with the
 * talent bonus already applied, so it depends on the talent level at the time it is set.
 */
#include <algorithm>

#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"

namespace pellam {

namespace {

constexpr int kShotgunRangeTalent = 3;

}  // namespace

int Player::CurMateSelect() const { return _info->curmateselect(); }

void Player::SetCurMateSelect(int mateID) {
  _info->set_curmateselect(mateID);
  SaveInfo();
}

MateState Player::MateState(int mateID) const {
  // Inside the class, MateState names this method, so the type needs the pellam:: prefix. The cast
  // relies on both enums using the same numbers.
  return static_cast<pellam::MateState>(ValueOf(_info->matestates(), mateID));
}

void Player::SetMateState(int mateID, pellam::MateState state) {
  SetValue(_info->mutable_matestates(), mateID, static_cast<data::MateState>(state));
  SaveInfo();
}

int Player::GetEquipmentFragments(int equipmentID) const {
  return ValueOf(_info->fragmentcollected(), equipmentID);
}

int Player::GetTempEquipmentFragments(int equipmentID) const {
  return ValueOf(_info->tempfragments(), equipmentID);
}

// Adds the amount to both counters, each limited on its own to 0..maxFragmentCount. With a maximum
// of 10, a total of 8, a temporary count of 0 and an amount of 5, the results are 10 and 5.
// Equipment missing from the tables is ignored.
void Player::AddEquipmentFragments(int equipmentID, int amount) {
  const auto equipment = Tables().GetMateEquipmentByID(equipmentID);
  if (!equipment) return;
  for (auto* counts : {_info->mutable_fragmentcollected(), _info->mutable_tempfragments()}) {
    const int total = data::Sum(ValueOf(*counts, equipmentID), amount);
    SetValue(counts, equipmentID, std::max(0, std::min(total, equipment->maxFragmentCount)));
  }
  SaveInfo();
}

// Removes only the temporary count; the collected total stays. Nothing is saved when there was no
// entry to remove.
void Player::ReleaseTempFragments(int equipmentID) {
  if (RemoveEntry(_info->mutable_tempfragments(), equipmentID)) SaveInfo();
}

// Returns the ID of the mate that uses this equipment once all of that mate's equipment is
// complete, otherwise -1. Only the first mate listing the equipment is judged, so the tables
// should not share one piece between mates.
int Player::CollectAllEquipment(int equipmentID) const {
  const auto isComplete = [this](int id) {
    const auto equipment = Tables().GetMateEquipmentByID(id);
    // A piece that has no table row counts as incomplete, which keeps its mate from being
    // reported.
    return equipment && GetEquipmentFragments(id) >= equipment->maxFragmentCount;
  };
  for (const GameMateDefine& mate : Tables().GameMate) {
    if (std::ranges::count(mate.equipments, equipmentID) == 0) continue;
    return std::ranges::all_of(mate.equipments, isComplete) ? mate.ID : -1;
  }
  return -1;
}

int Player::GetTalentSkills(int talentID) const { return ValueOf(_info->talentskills(), talentID); }

void Player::AddTalentSkills(int talentID) {
  SetValue(_info->mutable_talentskills(), talentID, data::Sum(GetTalentSkills(talentID), 1));
  SaveInfo();
}

int Player::GetTalentPoint() const { return _info->talentpoint(); }

void Player::SetTalentPoint(int value) {
  _info->set_talentpoint(value);
  SaveInfo();
}

void Player::ChangeTalentPoint(int amount) { SetTalentPoint(data::Sum(GetTalentPoint(), amount)); }

int Player::GetDrawTalentCount() const { return _info->drawtalentcount(); }

void Player::AddDrawTalentCount() {
  _info->set_drawtalentcount(data::Sum(GetDrawTalentCount(), 1));
  SaveInfo();
}

float Player::shotgunRangeRatio() const { return _info->shotgunrangeratio(); }

// Expects the base ratio. Passing back the value from shotgunRangeRatio would apply the talent
// bonus a second time.
void Player::SetShotgunRangeRatio(float ratio) {
  const auto talent = Tables().GetTalentByID(kShotgunRangeTalent);
  // The 64-bit level makes the multiplication below run in 64 bits, so it cannot overflow an int.
  const int64_t level = GetTalentSkills(kShotgunRangeTalent);
  if (ContrastTest::AddDungeonExpedition() && talent && level >= 1) {
    // increaseParam is a percentage per level: level 2 with a parameter of 10 gives 1 + 20 * 0.01
    // = 1.2, which turns a ratio of 1.5 into 1.8.
    ratio *= 1 + static_cast<float>(level * talent->increaseParam) * 0.01f;
  }
  _info->set_shotgunrangeratio(ratio);
  SaveInfo();
}

}  // namespace pellam
