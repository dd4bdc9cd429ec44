/*
 * Books prizes into the player's profile and adds up the counts of one id in a list of prizes.
 * CreditReward branches on the type; everything but dollars is also passed to UIManager, and
 * weapon fragments go through a further check that can put the weapon in stock.
 */
#include "game/rewards/reward_item_data.h"

#include <algorithm>

#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/widgets/ui_get_tips.h"

namespace {

void AddWeaponFragments(int weaponId, int count, std::vector<int>& completedWeapons) {
  const int total = pellam::data::Sum(Profile().GetFragmentCounts(weaponId), count);
  Profile().SetFragmentCounts(weaponId, total);
  const auto weapon = Tables().GetWeaponByid(weaponId);
  // The new total is already stored here, so fragments are kept even if the weapon is not
  // completed. With a maxFragmentCount of 20, 17 and 2 more stop here, while 18 and 3 more go on.
  if (!weapon || total < weapon->maxFragmentCount || Profile().IsWeaponOwn(weaponId)) return;

  Profile().SetWeaponInStock(weaponId);
  if (std::ranges::count(completedWeapons, weaponId) == 0) completedWeapons.push_back(weaponId);
}

}  // namespace

void CreditReward(const RewardItemData& reward, std::string_view dollarCause,
                  std::vector<int>& completedWeapons) {
  switch (reward.Type) {
    case RewardItemType::Dollars:
      Profile().ChangeDollars(reward.Count, dollarCause);
      break;
    case RewardItemType::WeaponFagments:
      AddWeaponFragments(reward.Id, reward.Count, completedWeapons);
      UIManager::AddGetItem(reward.Count, reward.Id, UIGetTips::AddWeaponEquipment);
      break;
    case RewardItemType::MateFragments:
      Profile().AddEquipmentFragments(reward.Id, reward.Count);
      UIManager::AddGetItem(reward.Count, reward.Id, UIGetTips::AddMateEquipment);
      break;
    case RewardItemType::LevelItem:
      Profile().AddLevelItem(reward.Id, reward.Count);
      UIManager::AddGetItem(reward.Count, reward.Id, UIGetTips::AddLevelItem);
      break;
    case RewardItemType::None:
      break;
  }
}

int GetAppendCount(const std::vector<RewardItemData>& rewards, int positions, int id) {
  int total = 0;
  // The list's size bounds the loop too, so positions may exceed it. For ids 7, 9, 7 with counts
  // 3, 2, 4, id 7 gives 3 over two positions and 7 over three.
  for (int i = 0; i < positions && i < std::ssize(rewards); ++i) {
    if (rewards[i].Id == id) total = pellam::data::Sum(total, rewards[i].Count);
  }
  return total;
}
