#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/random.h"
#include "game/app/singleton.h"
#include "game/battle/state/mode_flags.h"
#include "game/data/profile/profile_types.h"
#include "game/data/tables/table_data.h"

// The time trial: the player wins twenty ranking steps in a row against the clock, and the time is
// ranked against robot players, whose times improve while the three-day round goes on. The model
// keeps the robots, the sorted list, the player's place in it and the round's prizes; the screens
// of the leaderboard tab drive it.
class RankingManager : public Singleton<RankingManager> {
 public:
  using RankData = pellam::RankData;

  static constexpr int Top1_AwardGold = 30000;
  static constexpr int Top2_AwardGold = 20000;
  static constexpr int Top3_10_AwardGold = 15000;
  static constexpr int Top11_50_AwardGold = 10000;
  static constexpr int RefreshRankingStepSeconds = 60;
  static constexpr int RefreshRankingStepMul = 2;
  static constexpr int RankingPeriodPerCount = 10;
  static constexpr int RankingPeriodCount = 6;
  static constexpr int RankingRealCount = 50;
  static constexpr int RANK_TIME = 259200;
  static constexpr int RankingResetCost = 300;
  static constexpr int StepCount = 20;
  static constexpr char DefaultUserCountryCode[] = "COUNTRY_UN";
  static constexpr char FlagAtlas[] = "SpriteAtlas/NationalFlag";

  // The battle is a step of the time trial.
  static inline bool& IsRanking = ModeFlags::IsRanking;

  // Shown wherever no time applies.
  static std::string strTip();

  // What a round that has just ended paid.
  struct RoundPrize {
    int place = 0;
    int dollars = 0;
  };

  // A new round from the unlock: the robots are drawn afresh.
  void InitRankingData();
  void RefreshRobotDict();
  void RandomAllPlayerRobot();
  // Improves the robots' times when the wait since the last improvement has passed.
  bool BuildRanking();
  void RefreshPlayerRobotTime();
  static void GetSortRanking(std::vector<RankData>& mRankingList);
  // The (lower, upper) time limits of a period in the current round.
  static std::pair<int, int> GetPeriodNumLimit(int periodNum);
  // Enters a finished attempt. The player is listed once, with the faster time.
  void AddPlayerRankToTop50(RankData playerRank);

  // The seconds left in the round; 0 or less when it has run out.
  static int RoundSecondsLeft();
  // Ends the round that has run out and begins the next one, stamped with local midnight of today.
  // The old round's prize is paid here, at once, so it is paid exactly once whatever is on screen.
  RoundPrize StartNextRound();
  // Gives up the running attempt, for its price. False, and nothing changes, if no attempt runs
  // or the player cannot pay.
  bool ResetAttempt();
  // Counts a won step. The twentieth enters the attempt's time into the ranking.
  void CountWonStep();

  static int PrizeOf(int place);
  // Steps won in the attempt, read as an index.
  static int WonSteps();
  // The attempt's running or final time, in seconds.
  static int AttemptSeconds();

  // "1h 02min 05s" for elapsed times; "2d 01h" or "1h 30min " for the time left in a round.
  static std::string ParseTimeSeconds(int t, bool hasSec);

  // The time trial's own chance, so that its draws never shift those of the rest of the game.
  RandomSource& random() { return draws; }

  // The level drawn for the current step; 0 for none.
  int curLv = 0;

 private:
  friend class Singleton<RankingManager>;
  RankingManager() = default;

  // Robots by period, in the order in which the periods first appear in the table.
  std::vector<std::pair<int, std::vector<pellam::RankRobotDefine>>> mRobotDict;
  int64_t mPreTime = 0;
  int mRefrehRankingStep = RefreshRankingStepSeconds;
  RandomSource draws = Random::Stream("ranking");
};
