#pragma once

#include <string_view>
#include <vector>

// One reward for winning a level.
struct RewardedItem {
  // Reads "type:subType:num|...". Throws std::invalid_argument for a field that is no number.
  static std::vector<RewardedItem> GetRewardedItem(std::string_view text);

  // A piece without exactly three fields leaves the record as it is.
  void CreateReward(std::string_view part);

  int type = 0;     // A Global::RewardedItemType.
  int subType = 0;  // The weapon, or the kind of currency.
  int num = 0;

  bool operator==(const RewardedItem&) const = default;
};
