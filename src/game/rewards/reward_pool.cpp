/*
 * Fills a list of prizes position by position. The public draws share one running position, so
 * they can be chained and their maximum is a total: a fragment draw up to 5 followed by a dollar
 * draw up to 8 adds three dollar prizes. The fragment draws load the catalogues first and strike
 * out what the drawn prizes complete. The profile is only read here; crediting is left to others.
 */
#include "game/rewards/reward_pool.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/services/contrast_test.h"
#include "game/services/pyx_ext.h"

using pellam::ContrastTest;
using enum RewardItemType;

namespace {

// What the level's dollars are multiplied by, and how likely each is.
const std::vector<float> DollarNum = {1, 1.5f, 2, 2.5f};
// The weights add up to 100, so they read as percentages: a multiplier of 1.5 comes up in 30 of
// 100 draws.
const std::vector<float> DollarWei = {20, 30, 30, 20};

constexpr int kFirstDollarId = 1000;
constexpr float kWeaponShareBesideMates = 0.7f;

// Of a draw that can also give level items.
constexpr float kWeaponShare = 0.4f;
constexpr float kWeaponShareWithMates = 0.35f;
// A threshold on the same random number as the one above, not a share of its own: weapons take 35
// percent, mates the 15 up to here and level items the remaining 50.
constexpr float kFragmentShareWithMates = 0.5f;

// The last entry of a range is never drawn, which favours the front of the catalogue.
int DrawIndex(int range) { return Random::Range(0, range - 1); }

}  // namespace

RewardPool::RewardPool(Rules rules) : rules(std::move(rules)) {
  DollarWeightNum.InitData(DollarNum, DollarWei);
}

RewardItemType RewardPool::GetRandomRewardType() {
  const float chance = Random::Value();
  if (!ContrastTest::AddGameMate()) return chance < kWeaponShare ? WeaponFagments : LevelItem;
  if (chance < kWeaponShareWithMates) return WeaponFagments;
  return chance < kFragmentShareWithMates ? MateFragments : LevelItem;
}

RewardItemData RewardPool::GetRewardFromLevelItem(std::string_view itemInfo) {
  const std::vector<std::string> parts = Split(itemInfo, '#');
  // "12#3" is three of item 12 and "12" gives an empty reward, but "12#x" has the right shape and
  // throws.
  if (parts.size() != 2) return {};
  const std::optional<int> id = ParseInt(parts[0]);
  const std::optional<int> count = ParseInt(parts[1]);
  if (!id || !count) throw std::invalid_argument(Format("not a level item: {0}", itemInfo));
  return {*count, *id, LevelItem};
}

void RewardPool::InitRewardGold(int maxRewardCount) {
  for (; position < maxRewardCount; ++position) AddDollars();
}

void RewardPool::InitRewardWithWeaponAndEquip(int maxRewardCount) {
  LoadCatalogues();
  if (ContrastTest::AddGameMate()) {
    for (; position < maxRewardCount; ++position) {
      HandleRewardData(
          Available(Random::Value() <= kWeaponShareBesideMates ? WeaponFagments : MateFragments));
    }
    return;
  }
  // Fixed before the loop. Each draw strikes out at most one weapon, so the list cannot run empty
  // within that many positions.
  const int fragmentPositions = std::min<int>(mWeaponList.size(), maxRewardCount);
  for (; position < fragmentPositions; ++position) {
    // Capped anew each time because the list may have shrunk.
    const int range = std::min<int>(AtPosition(rules.rewardRange), mWeaponList.size());
    AddWeaponFragments(DrawIndex(range), AtPosition(rules.rewardCount));
  }
  InitRewardGold(maxRewardCount);
}

void RewardPool::InitRewardWithWeaponAndEquipAndItem(int levelID, int maxRewardCount,
                                                     int maxItemRewardNum) {
  LoadCatalogues();
  // The level must exist in the tables.
  const std::vector<std::string> drops = Tables().GetLevelByID(levelID)->DropItemRandom;
  for (int itemsGiven = 0; position < maxRewardCount; ++position) {
    const RewardItemType type = GetRandomRewardType();
    // Once the allowance is used up, or if the level has no drops, the position goes to
    // HandleRewardData instead, where a drawn level item turns into weapon fragments first, then
    // mate fragments, then dollars.
    if (type == LevelItem && itemsGiven < maxItemRewardNum && !drops.empty()) {
      ++itemsGiven;
      AddLevelItem(Random::Pick(drops));
    } else {
      HandleRewardData(Available(type));
    }
  }
}

void RewardPool::LoadCatalogues() {
  mWeaponList = UIManager::GetLuckyDrawList();
  // Without mates this list stays empty, which keeps Available from choosing mate fragments.
  if (ContrastTest::AddGameMate()) mEquipmentList = UIManager::GetLuckyEquipmentDrawList();
}

RewardItemType RewardPool::Available(RewardItemType wanted) const {
  if (wanted == MateFragments && !mEquipmentList.empty()) return MateFragments;
  if (!mWeaponList.empty()) return WeaponFagments;
  return mEquipmentList.empty() ? Dollars : MateFragments;
}

void RewardPool::HandleRewardData(RewardItemType type) {
  if (type == Dollars) return AddDollars();
  // Drawn without regard to the catalogue's size and clamped below: with two weapons left, index 5
  // becomes 1. Available has made sure that the list is not empty, so the clamp cannot go below 0.
  const int index = DrawIndex(AtPosition(rules.rewardRange));
  const int count = AtPosition(rules.rewardCount);
  if (type == WeaponFagments) {
    AddWeaponFragments(std::min<int>(index, mWeaponList.size() - 1), count);
  } else {
    AddMateFragments(std::min<int>(index, mEquipmentList.size() - 1), count);
  }
}

void RewardPool::AddWeaponFragments(int index, int count) {
  // A Row of its own, since the id is still read after the list's entry may have been erased.
  const Row<pellam::WeaponDefine> weapon = mWeaponList.at(index);
  const int need = GetRemainCount(*weapon);
  // A prize never exceeds the need. If 2 are missing and the count is 5, the prize is 2 and the
  // weapon is struck out; if 5 are missing and the count is 2, it stays for later positions.
  if (count >= need) mWeaponList.erase(mWeaponList.begin() + index);
  ItemList.push_back({std::min(count, need), weapon->id, WeaponFagments});
}

void RewardPool::AddMateFragments(int index, int count) {
  const Row<pellam::MateEquipmentDefine> equipment = mEquipmentList.at(index);
  const int need = equipment->rewardFragmentCount - Profile().GetEquipmentFragments(equipment->ID);
  if (count >= need) mEquipmentList.erase(mEquipmentList.begin() + index);
  ItemList.push_back({std::min(count, need), equipment->ID, MateFragments});
}

void RewardPool::AddLevelItem(std::string_view itemInfo) {
  const RewardItemData item = GetRewardFromLevelItem(itemInfo);
  // Such a drop uses up its position without a prize, so the list can be shorter than the
  // positions taken.
  if (item.Count < 1 || item.Id < 1) return;
  ItemList.push_back(item);
  pellam::PyxExt::OnRandomLevelItemReward(item.Id);
}

void RewardPool::AddDollars() {
  const int dollars = math::ToInt(UIManager::GetLuckyDrawDollars() * DollarWeightNum.GetData());
  // The position gives each dollar prize of a pool its own id, so GetAppendCount does not add two
  // of them together.
  ItemList.push_back({dollars, kFirstDollarId + position, Dollars});
}

int RewardPool::GetRemainCount(const pellam::WeaponDefine& weapon) const {
  // Prizes drawn earlier are not in the profile yet, so they are deducted here: of 20 needed, 12
  // owned and 3 drawn leave 5.
  const int promised = GetAppendCount(ItemList, std::ssize(ItemList), weapon.id);
  return std::max(0,
                  weapon.rewardFragmentCount - Profile().GetFragmentCounts(weapon.id) - promised);
}

int RewardPool::AtPosition(const std::vector<int>& values) const {
  // With five entries, position 7 reads the fifth. On an empty list size() - 1 wraps around and
  // at() throws, so a pool made without rules can draw dollars but not fragments.
  return values.at(std::min<size_t>(position, values.size() - 1));
}
