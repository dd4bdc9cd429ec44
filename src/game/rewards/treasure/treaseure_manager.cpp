/*
 * Works out which treasures are still to be gained and how many stars and crowns the player has
 * earned. Init filters the treasure table against the profile, sorts what is left so that the
 * front row is the one to show, and then lets CaculateCount add up the level medals. The free bit
 * functions hold no state and only pack the opened boxes into a word.
 */
#include "game/rewards/treasure/treaseure_manager.h"

#include <algorithm>

#include "game/app/global.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"

using Orv::Data::ShootPhase;
using pellam::TreasureBoxDefine;

namespace {

constexpr int kBits = 32;

struct MedalWorth {
  int stars = 0;
  int crowns = 0;
};

MedalWorth WorthOf(ShootPhase medal) {
  switch (medal) {
    case ShootPhase::Copper:
      return {1, 0};
    case ShootPhase::Silver:
      return {2, 0};
    case ShootPhase::Gold:
      return {3, 0};
    case ShootPhase::Crown:
      return {3, 1};
    default:
      return {};
  }
}

bool IsMate(const TreasureBoxDefine& row) {
  return row.treasureDropType != static_cast<int>(Global::TreasureDropType::WeaponFragment);
}

}  // namespace

// The position comes first and the word second: SetBit(2, 1) gives 5. Positions wrap at 32, and
// the unsigned shift keeps bit 31 well defined.
int SetBit(int a, int bit) {
  return static_cast<int>(static_cast<unsigned>(bit) | (1u << (static_cast<unsigned>(a) % kBits)));
}

int ClearBit(int a, int bit) {
  return static_cast<int>(static_cast<unsigned>(bit) & ~(1u << (static_cast<unsigned>(a) % kBits)));
}

// Here the word comes first, the reverse of SetBit: CheckBit(5, 2) gives 1.
int CheckBit(int a, int bit) {
  return static_cast<int>((static_cast<unsigned>(a) >> (static_cast<unsigned>(bit) % kBits)) & 1u);
}

void TreaseureManager::Init() {
  treasureList.clear();
  // CaculateCount adds to these totals, so a second Init without the reset would count each medal
  // twice.
  CurStarCount = 0;
  CurCrownCount = 0;
  for (const TreasureBoxDefine& row : Tables().TreasureBox) {
    if (row.gunID < 1) continue;
    if (IsMate(row) ? IsCollectComplete(row.gunID) : IsOwnWeapon(row.gunID)) continue;
    treasureList.push_back(row);
  }
  // Rows with the same orderIndex keep their table order, so the front row does not change between
  // runs.
  std::ranges::stable_sort(treasureList,
                           [](const auto& a, const auto& b) { return CompareGun(a, b) < 0; });
  CaculateCount();
}

bool TreaseureManager::IsOwnWeapon(int weaponID) {
  // A prize outside the profile's weapons could never be handed over, so it counts as gained.
  const auto weapons = Profile().weapons();
  const auto* state = weapons.Find(weaponID);
  return !state || *state == pellam::WeaponState::Own;
}

// An id without an equipment row counts as complete, which keeps it off the list.
bool TreaseureManager::IsCollectComplete(int id) {
  const auto equipment = Tables().GetMateEquipmentByID(id);
  return !equipment || Profile().GetEquipmentFragments(id) >= equipment->maxFragmentCount;
}

void TreaseureManager::CaculateCount() {
  for (const auto& [level, medal] : Orv::Data::PlayerProxy::instance().GetLevelMedal()) {
    const MedalWorth worth = WorthOf(static_cast<ShootPhase>(medal.Medal));
    CurStarCount = pellam::data::Sum(CurStarCount, worth.stars);
    CurCrownCount = pellam::data::Sum(CurCrownCount, worth.crowns);
  }
}

int TreaseureManager::CompareGun(const TreasureBoxDefine& a, const TreasureBoxDefine& b) {
  // Gives -1, 0 or 1 without a subtraction, which could overflow.
  return (a.orderIndex > b.orderIndex) - (a.orderIndex < b.orderIndex);
}

std::optional<TreasureBoxDefine> TreaseureManager::GetFirstTreasure() const {
  if (treasureList.empty()) return std::nullopt;
  return treasureList.front();
}

// Any kind other than Star is answered with the crowns.
int TreaseureManager::TotalFor(int exchangeType) const {
  return exchangeType == static_cast<int>(Global::TreasureExchangeType::Star) ? CurStarCount
                                                                              : CurCrownCount;
}
