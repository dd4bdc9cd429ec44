/*
 * Parses reward text into one record for each non-empty piece; a piece of the wrong shape still
 * gives a record, with zeros in it.
 */
#include "game/rewards/rewarded_item.h"

#include "engine/core/strings.h"

using namespace engine;

std::vector<RewardedItem> RewardedItem::GetRewardedItem(std::string_view text) {
  std::vector<RewardedItem> rewards;
  for (const std::string& piece : SplitNonEmpty(text, '|')) {
    rewards.emplace_back().CreateReward(piece);
  }
  return rewards;
}

void RewardedItem::CreateReward(std::string_view part) {
  const std::vector<std::string> fields = Split(part, ':');
  if (fields.size() != 3) return;
  // All three numbers are parsed before the assignment, so a throw leaves the record unchanged.
  const auto number = [&](size_t index) {
    const auto parsed = ParseInt(fields[index]);
    if (!parsed) throw std::invalid_argument(Format("\"{0}\" is not type:subType:num", part));
    return *parsed;
  };
  *this = {number(0), number(1), number(2)};
}
