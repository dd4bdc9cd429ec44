/*
 * Holds the fixed limits of the two daily gold offers in tables that are built on first use and
 * then shared by reference.
 */
#include "game/data/util/day_tool.h"

namespace Tool {

const DayTool::Allowances& DayTool::dayPlayCountArray() {
  static const Allowances uses{{DayKey::GetGoldFree, 20}, {DayKey::GetGoldAD, 20}};
  return uses;
}

const engine::OrderedMap<DayKey, std::vector<uint16_t>>& DayTool::spaceTimeArray() {
  // With a single entry, the same 180 seconds follow each use.
  static const engine::OrderedMap<DayKey, std::vector<uint16_t>> waits{{DayKey::GetGoldFree, {180}},
                                                                       {DayKey::GetGoldAD, {180}}};
  return waits;
}

}  // namespace Tool
