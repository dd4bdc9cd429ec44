/*
 * Checks the arithmetic that places a level in its unlock segment, as a plain test without the
 * engine fixture.
 */
#include <gtest/gtest.h>

#include "game/results/screen/unlock_progress_info.h"

namespace {

// Ten-level segments up to level 20, twenty-level segments after it, seven frames a level.
TEST(UnlockProgressTest, ASegmentHasItsMilestonesAndTheBarStandsAtTheLevelBefore) {
  struct Case {
    int level;
    std::array<int, 3> milestones;
    int frame;
  };
  // Both ends of a segment are tried: level 10 has nine levels before it, 9 * 7 = 63, and level 40
  // has nineteen before it in the segment from 21, 19 * 7 = 133. Level 500 closes the segment from
  // 481 and gives 133 too.
  for (const Case& c : std::initializer_list<Case>{{1, {3, 6, 9}, 0},
                                                   {10, {3, 6, 9}, 63},
                                                   {11, {13, 16, 19}, 0},
                                                   {20, {13, 16, 19}, 63},
                                                   {21, {26, 31, 36}, 0},
                                                   {40, {26, 31, 36}, 133},
                                                   {41, {46, 51, 56}, 0},
                                                   {500, {486, 491, 496}, 133}}) {
    const auto segment = UnlockProgressInfo::SegmentOf(c.level);
    EXPECT_EQ(segment.milestones, c.milestones) << c.level;
    EXPECT_EQ(segment.frame, c.frame) << c.level;
  }
}

}  // namespace
