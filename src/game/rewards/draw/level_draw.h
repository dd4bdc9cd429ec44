#pragma once

#include <array>
#include <optional>

#include "game/rewards/draw/reward_random_info.h"

// The outcome of one level-entry draw: the prize that the strip stops on, and another that is
// dangled beside it.
class LevelDraw {
 public:
  static constexpr int kCells = 7;
  static constexpr int kWinningCell = 3;

  // Draws by the odds of the level's kind of weapon. A kind without odds leaves both ids 0.
  static LevelDraw ForLevel(int levelID);
  // The kind of prize for a roll from 0 to 100.
  static RewardType GetRewardItem(const RewardInfo& odds, int roll);

  // The reward ids of the strip's cells.
  std::array<int, kCells> SetItemSortOrder() const;

  int displayItemId = 0;
  int rewardItemId = 0;

 private:
  static void ExcludeNoReachedWeaponMaxAttribute(RewardRandomInfo::OddsTable& table, int required);
  // A weapon of that kind or a lesser one that the player lacks, other than `tempID`; else a buff.
  static int RandomExhibition(const RewardInfo& odds, RewardType kind, int tempID);
  void GetExhibitionItem(const RewardInfo& odds);
};

// A weapon's first attribute before any upgrade; none if it has no such attribute.
std::optional<int> BaseWeaponPower(int weaponId);
