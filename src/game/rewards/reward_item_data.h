#pragma once

#include <string_view>
#include <vector>

enum class RewardItemType { None, Dollars, WeaponFagments, MateFragments, LevelItem };

// One prize of the reward box or the slot machine.
struct RewardItemData {
  void Init(RewardItemType type, int count, int id) { *this = {count, id, type}; }
  bool IsFragments() const {
    return Type == RewardItemType::WeaponFagments || Type == RewardItemType::MateFragments;
  }

  int Count = 0;
  // The weapon, mate equipment or level item. Dollars have 1000 plus their position.
  int Id = 0;
  RewardItemType Type = RewardItemType::None;

  bool operator==(const RewardItemData&) const = default;
};

// Puts the reward into the profile. A weapon whose fragments it completes goes in stock and joins
// `completedWeapons`, once.
void CreditReward(const RewardItemData& reward, std::string_view dollarCause,
                  std::vector<int>& completedWeapons);

// The sum of the counts of that id among the first `positions` rewards.
int GetAppendCount(const std::vector<RewardItemData>& rewards, int positions, int id);
