/*
 * Holds the rules of the time trial: who is on the list, how robots' times fall, when a round
 * turns over and what it pays. The table's robots are grouped by period, a random few of each
 * group become the list in the profile, and later refreshes lower their times. Won steps are
 * counted in the profile until the last one turns the elapsed time into the player's entry. The
 * list is sorted before it is stored, because the player's place is read from the entry's
 * position.
 */
#include "game/modes/ranking/ranking_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/frame.h"
#include "engine/system/wall_clock.h"
#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"

using pellam::Utils;
using pellam::data::Saturated;
using pellam::data::Sum;

namespace {

constexpr int kPlayTimeTrialText = 44001;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerDay = kMinutesPerHour * kHoursPerDay;
// A robot's time is its table's time give or take a few seconds: from -5 to 4.
constexpr int kJitterFrom = -5;
constexpr int kJitterTo = 5;
constexpr float kSerialShare = 0.3f;
constexpr char kPrizeCause[] = "ranking gold";

int Jitter() { return RankingManager::Instance().random().Range(kJitterFrom, kJitterTo); }

// Rounds up for values from 0: 3570 seconds in minutes is (3570 + 59) / 60 = 60. The 64-bit sum
// cannot overflow for an int's worth of seconds.
int64_t CeilDiv(int64_t value, int64_t divisor) { return (value + divisor - 1) / divisor; }

// The player's entry is made with RobotID 0, so a robot needs an id of 1 or more to be told apart
// from it.
bool IsPlayer(const pellam::RankData& entry) { return entry.RobotID < 1; }

void ForgetRankingBattle() { RankingManager::IsRanking = false; }

}  // namespace

REGISTER_FRAME_STEP(Phase::Reset, 0, ForgetRankingBattle);

std::string RankingManager::strTip() {
  return Global::GetLanguage(kPlayTimeTrialText, "Play time trial");
}

void RankingManager::InitRankingData() {
  RefreshRobotDict();
  RandomAllPlayerRobot();
}

void RankingManager::RefreshRobotDict() {
  mRobotDict.clear();
  for (const pellam::RankRobotDefine& robot : Tables().RankRobot) {
    auto period = std::ranges::find_if(
        mRobotDict, [&](const auto& entry) { return entry.first == robot.periodNum; });
    if (period == mRobotDict.end()) period = mRobotDict.insert(period, {robot.periodNum, {}});
    std::vector<pellam::RankRobotDefine>& robots = period->second;
    // The first row of a repeated id wins, so a robot cannot be drawn twice within its period.
    if (std::ranges::none_of(robots, [&](const auto& known) { return known.id == robot.id; }))
      robots.push_back(robot);
  }
}

void RankingManager::RandomAllPlayerRobot() {
  std::vector<RankData> drawn;
  for (const auto& [period, robots] : mRobotDict) {
    // Draws are taken out of a copy, which rules out repeats and leaves mRobotDict whole for the
    // next round.
    std::vector<pellam::RankRobotDefine> left = robots;
    // A period with fewer robots than draws gives what it has.
    for (int draw = 0; draw < RankingPeriodPerCount && !left.empty(); ++draw) {
      const auto picked = left.begin() + draws.Range(0, std::ssize(left));
      // The robot is copied out first, since the erase below invalidates the iterator.
      const pellam::RankRobotDefine robot = *picked;
      left.erase(picked);
      drawn.push_back(
          {.RankingSerNum = draws.Value() <= kSerialShare ? robot.robotSerNum : robot.robotName,
           .Country = robot.robotCountry,
           .ConsumeTime = Sum(robot.baseTime, Jitter()),
           .RobotRefreshCount = 0,
           .RobotID = robot.id});
    }
  }
  GetSortRanking(drawn);
  Profile().RefreshRankDatas(drawn);
}

// The first call refreshes at once and sets a wait of 60 seconds. A call after that wait refreshes
// and doubles it to 120, the next to 240, and so on, so robots improve ever more rarely. A call
// that comes too early changes nothing.
bool RankingManager::BuildRanking() {
  const int64_t now = Utils::timestamp();
  if (mPreTime == 0) {
    mRefrehRankingStep = RefreshRankingStepSeconds;
  } else if (now - mPreTime < mRefrehRankingStep) {
    return false;
  } else {
    mRefrehRankingStep = Saturated(int64_t{mRefrehRankingStep} * RefreshRankingStepMul);
  }
  mPreTime = now;
  RefreshPlayerRobotTime();
  return true;
}

void RankingManager::RefreshPlayerRobotTime() {
  std::vector<RankData> entries = Profile().RankDatas();
  for (RankData& entry : entries) {
    if (IsPlayer(entry)) continue;
    // A robot whose row has gone keeps its time.
    const auto robot = Tables().GetRankRobotByid(entry.RobotID);
    // A step or stepCount below 1 means that the robot never improves, and a count above stepCount
    // means that it has finished.
    if (!robot || robot->robotstep < 1 || robot->stepCount < 1 ||
        entry.RobotRefreshCount > robot->stepCount)
      continue;
    const int refreshes = entry.RobotRefreshCount = Sum(entry.RobotRefreshCount, 1);
    // The time is worked out from baseTime, not from the last time, so the jitter does not add up.
    // With a base of 1000 and a step of 50, the third refresh gives 850 plus jitter, from 845 to
    // 854.
    entry.ConsumeTime =
        Saturated(int64_t{robot->baseTime} - int64_t{refreshes} * robot->robotstep + Jitter());
    // At or below the period's lower limit the count jumps past stepCount, which the check above
    // reads as finished; the robot keeps the time just set.
    if (GetPeriodNumLimit(robot->periodNum).first >= entry.ConsumeTime)
      entry.RobotRefreshCount = Sum(robot->stepCount, 1);
  }
  GetSortRanking(entries);
  Profile().RefreshRankDatas(entries);
}

void RankingManager::GetSortRanking(std::vector<RankData>& mRankingList) {
  std::ranges::sort(mRankingList, {}, &RankData::ConsumeTime);
}

std::pair<int, int> RankingManager::GetPeriodNumLimit(int periodNum) {
  const int round = Profile().RankActRound();
  const auto& rounds = Tables().RankRound;
  // The first row whose roundMin has been reached is taken, so the result depends on the table's
  // order: with rows of 10, 5 and 1, round 7 gets the row of 5.
  const auto row =
      std::ranges::find_if(rounds, [&](const auto& row) { return row.roundMin <= round; });
  if (row == rounds.end() || periodNum < 1 || periodNum > RankingPeriodCount) return {0, 0};
  const std::vector<int>* limits[] = {&row->rankTimeLimit1, &row->rankTimeLimit2,
                                      &row->rankTimeLimit3, &row->rankTimeLimit4,
                                      &row->rankTimeLimit5, &row->rankTimeLimit6};
  const std::vector<int>& limit = *limits[periodNum - 1];
  return {limit.empty() ? 0 : limit[0], limit.size() < 2 ? 0 : limit[1]};
}

void RankingManager::AddPlayerRankToTop50(RankData playerRank) {
  std::vector<RankData> entries = Profile().RankDatas();
  // A second finish in the round keeps only the faster of the two times.
  for (const RankData& earlier : entries) {
    if (IsPlayer(earlier) && earlier.ConsumeTime < playerRank.ConsumeTime) {
      playerRank.ConsumeTime = earlier.ConsumeTime;
      // CountWonStep has already stored the slower time in the profile, so the faster one is
      // written back there too.
      Profile().SetRankTime(earlier.ConsumeTime);
    }
  }
  std::erase_if(entries, IsPlayer);
  entries.push_back(playerRank);
  GetSortRanking(entries);
  Profile().RefreshRankDatas(entries);
  // The erase and push above leave exactly one player entry, so the search finds it; index 0 is
  // place 1.
  const auto place = std::ranges::find_if(entries, IsPlayer);
  Profile().SetRankOrder(static_cast<int>(place - entries.begin()) + 1);
}

int RankingManager::RoundSecondsLeft() {
  return Saturated(int64_t{Profile().RankActRefreshTime()} + RANK_TIME - Utils::timestamp());
}

RankingManager::RoundPrize RankingManager::StartNextRound() {
  // The place is read before it is cleared at the end. A player who never finished has place 0,
  // which pays nothing.
  const RoundPrize prize{.place = Profile().RankingOrder(),
                         .dollars = PrizeOf(Profile().RankingOrder())};
  Profile().SetCurRankStartOrEnd(false);
  // Counting from today instead of from the old round's end gives a player who was away for
  // several rounds one new round, not a chain of expired ones.
  Profile().SetRankActRefreshTime(Utils::mTimestamp(WallClock::Today()));
  Profile().SetRankActRound(Sum(Profile().RankActRound(), 1));
  InitRankingData();
  Profile().SetRankingLv(0);
  curLv = 0;
  if (prize.dollars > 0) Profile().ChangeDollars(prize.dollars, kPrizeCause);
  Profile().SetRankOrder(0);
  return prize;
}

// Only the running attempt is dropped. The player's entry and place from an earlier finish in the
// round stay.
bool RankingManager::ResetAttempt() {
  if (!Profile().IsStartCurRank() || Profile().dollars() < RankingResetCost) return false;
  Profile().ChangeDollars(-RankingResetCost, kPrizeCause);
  Profile().SetCurRankStartOrEnd(false);
  Profile().SetRankingLv(0);
  curLv = 0;
  return true;
}

void RankingManager::CountWonStep() {
  // Wins past the twentieth are ignored, so they cannot overwrite the finished time.
  if (WonSteps() >= StepCount) return;
  const int won = WonSteps() + 1;
  Profile().SetRankingLv(won);
  if (won < StepCount) return;
  // The time is stored before the entry is read, so that the entry put on the list carries it.
  Profile().SetRankTime(Saturated(int64_t{Utils::timestamp()} - Profile().StartRankTime()));
  if (const auto entry = Profile().MRankData()) AddPlayerRankToTop50(*entry);
}

int RankingManager::PrizeOf(int place) {
  if (place == 1) return Top1_AwardGold;
  if (place == 2) return Top2_AwardGold;
  if (place >= 3 && place <= 10) return Top3_10_AwardGold;
  if (place >= 11 && place <= RankingRealCount) return Top11_50_AwardGold;
  return 0;
}

int RankingManager::WonSteps() { return std::clamp(Profile().RankingLv(), 0, StepCount); }

int RankingManager::AttemptSeconds() {
  const auto entry = Profile().MRankData();
  // After the last win the stored time is shown and the clock stands still. Until then a device
  // clock set back before the start reads as 0.
  if (WonSteps() >= StepCount && entry) return entry->ConsumeTime;
  return Saturated(std::max<int64_t>(0, int64_t{Utils::timestamp()} - Profile().StartRankTime()));
}

std::string RankingManager::ParseTimeSeconds(int t, bool hasSec) {
  const int days = t / Utils::kSecondsPerDay;
  const int rest = t % Utils::kSecondsPerDay;
  if (!hasSec) {
    // The time left is rounded up, and a full hour or day carries over: 59:30 reads 1h 00min, and
    // 2 days 23:30 reads 3d 00h, never 0h 60min or 2d 24h.
    const int64_t minutesLeft = CeilDiv(t, kSecondsPerMinute);
    // The test on rounded minutes catches times just under a day: 86341 seconds round up to 1440
    // minutes and read 1d 00h.
    if (days >= 1 || minutesLeft >= kMinutesPerDay) {
      const int64_t hoursLeft = CeilDiv(t, kSecondsPerHour);
      return Format("{0}d {1}h", hoursLeft / kHoursPerDay,
                    Utils::TimeSupply0(static_cast<int>(hoursLeft % kHoursPerDay)));
    }
    return Format("{0}h {1}min ", minutesLeft / kMinutesPerHour,
                  Utils::TimeSupply0(static_cast<int>(minutesLeft % kMinutesPerHour)));
  }
  // Leading units that are zero are dropped: 90061 reads 1d 01h 01min 01s and 65 reads 1min 05s. A
  // time of 0 or less falls through to the tip.
  const std::string hours = Utils::TimeSupply0(rest / kSecondsPerHour);
  const std::string minutes = Utils::TimeSupply0(t % kSecondsPerHour / kSecondsPerMinute);
  const std::string seconds = Utils::TimeSupply0(t % kSecondsPerMinute);
  if (days >= 1) return Format("{0}d {1}h {2}min {3}s", days, hours, minutes, seconds);
  if (rest >= kSecondsPerHour)
    return Format("{0}h {1}min {2}s", rest / kSecondsPerHour, minutes, seconds);
  if (t >= kSecondsPerMinute) return Format("{0}min {1}s", t / kSecondsPerMinute, seconds);
  if (t >= 1) return Format("{0}s", t);
  return strTip();
}
