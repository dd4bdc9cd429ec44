#pragma once

#include <vector>

#include "game/app/global.h"

// What a level's row gives for its first win: weapons that come into the shop, or dollars and
// diamonds. The first record decides which of the two.
struct LevelRewards {
  // The rewards that wait for the level: none once they were taken, or if it has none.
  static LevelRewards Pending(int level);

  bool empty() const { return !listed; }

  Global::RewardedItemType itemType = Global::RewardedItemType::WeaponItem;
  // Without the weapons that are earned by watching advertisements.
  std::vector<int> weapons;
  int dollars = 0;
  int diamonds = 0;
  bool listed = false;
};

// Lists a weapon in the shop and marks it new there. An owned weapon stays owned and keeps its
// mark.
void UnlockRewardWeapon(int weaponId);

// Pays the rewards that wait for the level, once, from the battle that has just won it: the
// currencies join the battle's coins that wait to be banked, and the weapons come into the shop.
// All of it lands in the same change as the win. Answers what was paid.
LevelRewards PayLevelRewardsOfWin(int level);
