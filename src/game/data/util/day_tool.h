#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ordered_map.h"

namespace Tool {

// The offers that may be taken only so often a day.
enum class DayKey { GetGoldFree, GetGoldAD };

// The limits of the daily offers.
class DayTool {
 public:
  using Allowances = engine::OrderedMap<DayKey, uint8_t>;

  static constexpr uint8_t kUnlimited = 255;

  // Uses a day.
  static const Allowances& dayPlayCountArray();
  // Seconds to wait after the day's first use, its second and so on. The last entry repeats.
  static const engine::OrderedMap<DayKey, std::vector<uint16_t>>& spaceTimeArray();
};

}  // namespace Tool
