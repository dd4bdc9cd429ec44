/*
 * Checks the rules that decide a battle's grade, bullet bonus, box contents and wind. The grading
 * tests call plain functions and need no engine, while the box and wind tests run on the engine
 * fixture.
 */
#include <climits>
#include <set>

#include "game/battle/flow/grading.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/wind/wind_manager.h"
#include "support/engine_test.h"

namespace {

using Orv::Data::ShootPhase;
using BattleRulesTest = EngineTest;

TEST(GradingTest, AScoreEarnsTheHighestThresholdThatItReaches) {
  const std::vector four{100, 200, 300, 400};
  const std::pair<int, ShootPhase> kCases[] = {{99, ShootPhase::Fail},    {100, ShootPhase::Copper},
                                               {200, ShootPhase::Silver}, {300, ShootPhase::Gold},
                                               {399, ShootPhase::Gold},   {400, ShootPhase::Crown}};
  for (const auto& [score, grade] : kCases) EXPECT_EQ(GradeOf(score, four), grade) << score;
  EXPECT_EQ(GradeOf(1000, {100, 200, 300}), ShootPhase::Gold);

  EXPECT_EQ(WinningScore({100, 200, 300}), 300);
  EXPECT_EQ(WinningScore(four), 300);
  EXPECT_EQ(WinningScore({100, 200, 300, 400, 500}), 400);
}

TEST(GradingTest, OnlyACountedSurplusOfBulletsIsPaid) {
  EXPECT_EQ(BulletsLeftToPay(5, 2), 3);
  EXPECT_EQ(BulletsLeftToPay(0, 9), 0);
  // INT_MAX as the grant pays nothing, where a plain subtraction would pay for over two billion
  // bullets.
  EXPECT_EQ(BulletsLeftToPay(INT_MAX, 2), 0);
}

TEST_F(BattleRulesTest, BossBoxesNeverRepeatAnEntryAndSurviveThinDropLists) {
  for (int round = 0; round < 20; ++round) {
    std::vector<int> drawn;
    std::set<int> boxes;
    for (int box = 0; box < 3; ++box) {
      boxes.insert(BattleDataSource::GetRandomValue({7, 8, 9, 10}, {1, 50, 0, 5}, drawn));
    }
    EXPECT_EQ(boxes, (std::set{7, 8, 10}));
    // The entry 9 has weight 0 and is not drawn, so three boxes use up 7, 8 and 10. With nothing
    // left to draw, the fourth call falls back to 7, the first entry.
    EXPECT_EQ(BattleDataSource::GetRandomValue({7, 8, 9, 10}, {1, 50, 0, 5}, drawn), 7);
  }
}

TEST_F(BattleRulesTest, WindStaysInItsRangeAndDoesNotReachTheNextBattle) {
  WindManager& wind = WindManager::Instance();
  wind.Init(50);
  std::set<int> powers;
  for (int change = 0; change < 16; ++change) {
    wind.CalcWind({.MinWindPower = 2, .MaxWindPower = 5});
    const Vec3 shown = wind.getActivatedWind();
    // A power of 2 is shown as a vector of length 0.2, hence the factor of ten. The upper bound is
    // exclusive: a range from 2 to 5 gives 2, 3 and 4.
    powers.insert(math::RoundToInt(shown.length() * 10));
    EXPECT_LE(std::min(Angle(shown, Vec3::Right()), Angle(shown, Vec3::Left())), 30.01f);
  }
  EXPECT_EQ(powers, (std::set{2, 3, 4}));

  wind.OnOpenOrCloseWind(true);
  EXPECT_EQ(wind.realWindWithBuff(), Vec3::Zero());
  wind.OnOpenOrCloseWind(false);
  EXPECT_EQ(wind.realWindWithBuff(), wind.realWind());
  wind.Init(50);
  EXPECT_EQ(wind.realWind(), Vec3::Zero());
}

}  // namespace
