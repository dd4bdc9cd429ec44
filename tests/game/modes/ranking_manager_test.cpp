/*
 * Checks the time-trial ranking: drawing robots for a round, improving their times, placing the
 * player, paying prizes and formatting durations. Ranking entries, round, step and attempt state
 * are in the profile, which the tests fill directly before calling the manager and read back
 * afterwards. Time is virtual, so waits and round ends are reached by shifting the clock or by
 * saving an earlier start. The list must stay sorted by time, as the player's place is read from
 * it.
 */
#include "game/modes/ranking/ranking_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/system/wall_clock.h"
#include "game/data/profile/player.h"
#include "game/data/util/utils.h"
#include "game/modes/ranking/user_rank_info_panel.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using pellam::RankData;
using testing::ElementsAre;

constexpr int kNoon = 1767268800 + 12 * 3600;

class RankingManagerTest : public EngineTest {
 protected:
  RankingManagerTest() {
    // Fixes the current time, from which the tests count attempt starts and round ends backwards
    // in whole seconds.
    WallClock::SetVirtual(kNoon);
    TestTables().Language.Put({.id = 44001, .en = "Play time trial"});
    Profile().SetRankActRound(1);
  }

  // By default a robot has no steps to improve by. Name and serial number differ for each id, so
  // an entry can be matched to its row by either one.
  static void AddRobot(int id, int period, int baseTime, int step = 0, int count = 0) {
    TestTables().RankRobot.Put({.id = id,
                                .robotName = Format("Robot{0}", id),
                                .robotSerNum = Format("{0}", 10000000 + id),
                                .robotCountry = "DE",
                                .robotstep = step,
                                .stepCount = count,
                                .periodNum = period,
                                .baseTime = baseTime});
  }

  static RankData Robot(int id, int time, int refreshes = 0) {
    return {.RankingSerNum = "robot",
            .ConsumeTime = time,
            .RobotRefreshCount = refreshes,
            .RobotID = id};
  }

  // RobotID 0 marks the player's entry, so test robots are numbered from 1.
  static RankData Player(int time) {
    return {.RankingSerNum = "ID:12345678", .ConsumeTime = time, .RobotID = 0};
  }

  // Keeps the order in which the profile stores the entries; sorting here would make the order
  // checks meaningless.
  static std::vector<int> Times() {
    std::vector<int> times;
    for (const RankData& entry : Profile().RankDatas()) times.push_back(entry.ConsumeTime);
    return times;
  }

  // Bound before the constructor body sets the clock and the round, and shared with the code under
  // test, so a curLv written through it is what the manager sees.
  RankingManager& ranking = RankingManager::Instance();
};

TEST_F(RankingManagerTest, ARoundDrawsTenDistinctRobotsOfEachPeriodAndWhatAShortPeriodHas) {
  // Ten of these twelve are drawn, plus all three of the second period, which makes 13 entries.
  // Each time may differ from its robot's base time by -5 to +4 seconds.
  for (int id = 1; id <= 12; ++id) AddRobot(id, 1, 1000 + id * 10);
  for (int id = 13; id <= 15; ++id) AddRobot(id, 2, 5000 + id * 10);
  ranking.InitRankingData();

  const std::vector<RankData> entries = Profile().RankDatas();
  ASSERT_EQ(entries.size(), 13u);
  std::set<int> ids;
  for (const RankData& entry : entries) {
    ids.insert(entry.RobotID);
    const auto robot = Tables().GetRankRobotByid(entry.RobotID);
    EXPECT_GE(entry.ConsumeTime, robot->baseTime - 5);
    EXPECT_LE(entry.ConsumeTime, robot->baseTime + 4);
    EXPECT_THAT(entry.RankingSerNum, testing::AnyOf(robot->robotName, robot->robotSerNum));
    EXPECT_EQ(entry.Country, "DE");
  }
  EXPECT_EQ(ids.size(), 13u);
  EXPECT_TRUE(std::ranges::is_sorted(Times()));
}

TEST_F(RankingManagerTest, ARobotImprovesUntilItsStepsOrItsPeriodsLimitAreSpent) {
  // Three counted steps allow four improvements: 1000 - 4 * 50 = 800. The spread of -5 to +4 is
  // granted once, not once per step, which gives 795 to 804.
  AddRobot(1, 1, 1000, 50, 3);
  AddRobot(2, 2, 1000, 300, 9);
  TestTables().RankRound.Put(
      {.id = 1, .roundMin = 1, .rankTimeLimit1 = {0, 2000}, .rankTimeLimit2 = {500, 900}});
  // Robot 3's row has gone; the player never improves.
  Profile().RefreshRankDatas({Robot(1, 1000), Robot(2, 1000), Robot(3, 700), Player(650)});

  // Six passes are more than either robot can use, so the later ones prove that both have stopped.
  for (int pass = 0; pass < 6; ++pass) ranking.RefreshPlayerRobotTime();

  for (const RankData& entry : Profile().RankDatas()) {
    if (entry.RobotID == 1) {
      EXPECT_EQ(entry.RobotRefreshCount, 4);
      EXPECT_GE(entry.ConsumeTime, 795);
      EXPECT_LE(entry.ConsumeTime, 804);
    } else if (entry.RobotID == 2) {
      // 700 after the first pass, 400 after the second: at the limit of 500 it stops.
      EXPECT_EQ(entry.RobotRefreshCount, 10);
      EXPECT_LE(entry.ConsumeTime, 404);
    } else {
      EXPECT_EQ(entry.ConsumeTime, entry.RobotID == 3 ? 700 : 650);
    }
  }
  EXPECT_TRUE(std::ranges::is_sorted(Times()));
}

TEST_F(RankingManagerTest, TheRobotsImproveAtTheFirstOpeningThenAfterDoublingWaits) {
  // The large base time and step count keep the robot improving throughout, so its refresh count
  // equals the number of openings that took effect.
  AddRobot(1, 1, 100000, 10, 1000);
  Profile().RefreshRankDatas({Robot(1, 100000)});
  const auto refreshes = [] { return Profile().RankDatas().at(0).RobotRefreshCount; };

  EXPECT_TRUE(ranking.BuildRanking());
  // The first wait is 60 seconds and the second 120. Each is tried one second early, where the
  // opening must change nothing, and then exactly on time.
  WallClock::Shift(59);
  EXPECT_FALSE(ranking.BuildRanking());
  EXPECT_EQ(refreshes(), 1);
  WallClock::Shift(1);
  EXPECT_TRUE(ranking.BuildRanking());
  WallClock::Shift(119);
  EXPECT_FALSE(ranking.BuildRanking());
  WallClock::Shift(1);
  EXPECT_TRUE(ranking.BuildRanking());
  EXPECT_EQ(refreshes(), 3);
}

TEST_F(RankingManagerTest, APeriodsLimitsComeFromTheFirstRoundRowThatTheRoundHasReached) {
  // Rows are tried in table order, so the higher roundMin has to come first. Round 9 has reached
  // both rows and takes 100 to 200 from this one; round 3 has reached only the next; round 1 gets
  // zeros.
  TestTables().RankRound.Put({.id = 1, .roundMin = 5, .rankTimeLimit1 = {100, 200}});
  TestTables().RankRound.Put(
      {.id = 2, .roundMin = 2, .rankTimeLimit1 = {300, 400}, .rankTimeLimit6 = {7}});
  EXPECT_EQ(RankingManager::GetPeriodNumLimit(1), std::pair(0, 0));
  Profile().SetRankActRound(3);
  EXPECT_EQ(RankingManager::GetPeriodNumLimit(1), std::pair(300, 400));
  // A list with a single number leaves the upper limit at 0, and a period without a column, such
  // as 7, yields zeros for both.
  EXPECT_EQ(RankingManager::GetPeriodNumLimit(6), std::pair(7, 0));
  EXPECT_EQ(RankingManager::GetPeriodNumLimit(7), std::pair(0, 0));
  Profile().SetRankActRound(9);
  EXPECT_EQ(RankingManager::GetPeriodNumLimit(1), std::pair(100, 200));
}

TEST_F(RankingManagerTest, ASecondFinishKeepsOnePlayerEntryWithTheFasterTime) {
  // A time of 0 means that no attempt has been finished yet, so it must not count as faster than
  // 250.
  Profile().InitMRankData(Player(0));
  Profile().RefreshRankDatas({Robot(1, 100), Robot(2, 200), Robot(3, 300), Robot(4, 400)});
  ranking.AddPlayerRankToTop50(Player(250));
  EXPECT_EQ(Profile().RankingOrder(), 3);

  // A slower finish changes neither the list nor the stored time. The faster 150 below replaces
  // the old entry instead of adding a second one, so the list stays at five.
  ranking.AddPlayerRankToTop50(Player(350));
  EXPECT_THAT(Times(), ElementsAre(100, 200, 250, 300, 400));
  EXPECT_EQ(Profile().RankingOrder(), 3);
  EXPECT_EQ(Profile().MRankData()->ConsumeTime, 250);

  ranking.AddPlayerRankToTop50(Player(150));
  EXPECT_THAT(Times(), ElementsAre(100, 150, 200, 300, 400));
  EXPECT_EQ(Profile().RankingOrder(), 2);
}

TEST_F(RankingManagerTest, TheTwentiethWonStepRecordsTheTimeAndPlacesThePlayer) {
  Profile().InitMRankData(Player(0));
  Profile().RefreshRankDatas({Robot(1, 60), Robot(2, 5000)});
  Profile().SetCurRankStartOrEnd(true);
  // Starts the attempt 3725 seconds ago. That time falls between the robots' 60 and 5000, hence
  // second place.
  Profile().SetStartRankTime(kNoon - 3725);
  Profile().SetRankingLv(18);

  ranking.CountWonStep();
  EXPECT_EQ(Profile().RankingLv(), 19);
  EXPECT_EQ(Profile().MRankData()->ConsumeTime, 0);
  EXPECT_EQ(Profile().RankingOrder(), 0);

  ranking.CountWonStep();
  EXPECT_EQ(Profile().RankingLv(), 20);
  EXPECT_EQ(Profile().MRankData()->ConsumeTime, 3725);
  EXPECT_EQ(Profile().RankingOrder(), 2);
  // After the last step the recorded time is returned, so the clock running on no longer adds to
  // it.
  WallClock::Shift(100);
  EXPECT_EQ(RankingManager::AttemptSeconds(), 3725);

  // A finished attempt counts no more, and a saved step beyond the last reads as the last.
  ranking.CountWonStep();
  EXPECT_EQ(Profile().RankingLv(), 20);
  Profile().SetRankingLv(99);
  EXPECT_EQ(RankingManager::WonSteps(), 20);
}

TEST_F(RankingManagerTest, TheRoundChangePaysTheOldPlaceOnceAndStartsAfreshAtMidnight) {
  AddRobot(1, 1, 1000);
  // Moves the round's start back by its full length, so that no time is left.
  Profile().SetRankActRefreshTime(kNoon - RankingManager::RANK_TIME);
  Profile().SetDollars(100, "test");
  Profile().SetRankOrder(3);
  Profile().SetRankingLv(7);
  Profile().SetCurRankStartOrEnd(true);
  ranking.curLv = 12;

  EXPECT_LE(RankingManager::RoundSecondsLeft(), 0);
  // The prize must be worked out before the place is cleared. Third place pays 15000 on top of the
  // 100 held, and since the place is 0 afterwards, a repeated call pays nothing.
  const RankingManager::RoundPrize prize = ranking.StartNextRound();
  EXPECT_EQ(prize.place, 3);
  EXPECT_EQ(prize.dollars, 15000);
  EXPECT_EQ(Profile().dollars(), 15100);
  EXPECT_EQ(Profile().RankingOrder(), 0);
  EXPECT_EQ(Profile().RankingLv(), 0);
  EXPECT_FALSE(Profile().IsStartCurRank());
  EXPECT_EQ(ranking.curLv, 0);
  EXPECT_EQ(Profile().RankActRound(), 2);
  EXPECT_EQ(Profile().RankActRefreshTime(), pellam::Utils::mTimestamp(WallClock::Today()));
  EXPECT_EQ(Profile().RankDatas().size(), 1u);
  EXPECT_GT(RankingManager::RoundSecondsLeft(), 0);

  EXPECT_EQ(ranking.StartNextRound().dollars, 0);
  EXPECT_EQ(Profile().dollars(), 15100);
}

TEST_F(RankingManagerTest, EachPlaceHasItsPrize) {
  // Takes both sides of the lower boundaries: 10 and 11, then 50 and 51. Place 0, meaning
  // unranked, pays nothing.
  const std::pair<int, int> cases[] = {{0, 0},      {1, 30000},  {2, 20000},  {3, 15000},
                                       {10, 15000}, {11, 10000}, {50, 10000}, {51, 0}};
  for (const auto& [place, dollars] : cases)
    EXPECT_EQ(RankingManager::PrizeOf(place), dollars) << place;
}

TEST_F(RankingManagerTest, AResetCostsItsPriceOnlyWhenItCanBePaidAndAnAttemptRuns) {
  Profile().SetCurRankStartOrEnd(true);
  Profile().SetRankingLv(4);
  // The price is 300. With 250 the refusal must leave money and steps alone, while exactly 300 is
  // enough.
  Profile().SetDollars(250, "test");
  EXPECT_FALSE(ranking.ResetAttempt());
  EXPECT_EQ(Profile().dollars(), 250);
  EXPECT_EQ(Profile().RankingLv(), 4);

  Profile().SetDollars(300, "test");
  ranking.curLv = 9;
  EXPECT_TRUE(ranking.ResetAttempt());
  EXPECT_EQ(Profile().dollars(), 0);
  EXPECT_EQ(Profile().RankingLv(), 0);
  EXPECT_FALSE(Profile().IsStartCurRank());
  EXPECT_EQ(ranking.curLv, 0);

  // The paid reset ended the attempt, so there is nothing left to reset and the money stays,
  // although it would suffice.
  Profile().SetDollars(1000, "test");
  EXPECT_FALSE(ranking.ResetAttempt());
  EXPECT_EQ(Profile().dollars(), 1000);
}

TEST_F(RankingManagerTest, TimesReadAsDaysHoursMinutesAndSeconds) {
  // With seconds, units after the first are padded to two digits, and zero or less gives the text
  // of row 44001. Without seconds the value is rounded up to the last unit shown: 3599 becomes 1h
  // 00min, and two days and 1800 seconds become 2d 01h.
  const std::tuple<int, bool, std::string> cases[] = {
      {3725, true, "1h 02min 05s"}, {59, true, "59s"},
      {125, true, "2min 05s"},      {90061, true, "1d 01h 01min 01s"},
      {0, true, "Play time trial"}, {-4, true, "Play time trial"},
      {5400, false, "1h 30min "},   {2 * 86400 + 1800, false, "2d 01h"},
      {3599, false, "1h 00min "},   {3 * 86400 - 30, false, "3d 00h"},
      {86399, false, "1d 00h"},     {0, false, "0h 00min "}};
  for (const auto& [seconds, hasSec, text] : cases)
    EXPECT_EQ(RankingManager::ParseTimeSeconds(seconds, hasSec), text) << seconds;
}

TEST_F(RankingManagerTest, ATypedNameIsTrimmedAndCapped) {
  EXPECT_EQ(UserRankInfoPanel::CleanName("  Hunter  "), "Hunter");
  EXPECT_EQ(UserRankInfoPanel::CleanName("   "), "");
  // The result has 14 characters, which take 16 bytes in UTF-8 because of the two umlauts; the cut
  // must not fall inside a letter.
  EXPECT_EQ(UserRankInfoPanel::CleanName("Jägerin Überall Weit"), "Jägerin Überal");
}

}  // namespace
