#pragma once

#include <array>

#include "game/data/tables/table_data.h"
#include "tools/campaign/level_plan.h"

namespace campaign {

// The power that a player should bring to a level. Each weapon of the arsenal serves from its
// `unlockLevel` to that of the next, with its upgrades spread evenly between.
int RecommendedPower(const pellam::TableData& tables, const LevelPlan& plan, int levelCount);

// What a level grants and asks of a player with the recommended power.
struct Challenge {
  int bullets = 0;
  std::array<int, 4> thresholds{};  // Copper, silver, gold and the crown.
};

// Gold takes every target, and the bullets allow for plain body shots and a few misses. The crown
// is made of the bonus for bullets left, so it takes weak spots and no waste.
Challenge ChallengeOf(const LevelPlan& plan);

}  // namespace campaign
