/*
 * Holds the odds of the draw and keeps its results in the preferences. The two odds tables are
 * built once, on first use, and handed out by reference, so a caller's changes reach later draws.
 * Rewards are saved as text under a key made of the id and a suffix, while the draw number is a
 * single integer for the whole game.
 */
#include "game/rewards/draw/reward_random_info.h"

#include <algorithm>
#include <string>

#include "engine/core/strings.h"
#include "engine/system/prefs.h"
#include "game/app/singleton.h"
#include "game/data/profile/player.h"

using engine::Prefs;

namespace {

constexpr char reward[] = "REWARD";
constexpr char rewardStage[] = "REWARDSTAGE";
constexpr char lotteryNumber[] = "LotteryNumber";

// A row for each draw number, a column for each kind in the order of the draw.
constexpr float kShares[RewardRandomInfo::maxCount][RewardRandomInfo::drawTheOrder.size()] = {
    {1, 0, 0, 0, 0},
    {0.2f, 0.63f, 0, 0.02f, 0.15f},
    {0.43f, 0.4f, 0, 0.02f, 0.15f},
    {0.38f, 0.4f, 0, 0.02f, 0.2f},
    {0.37f, 0.36f, 0, 0.02f, 0.25f}};

using Ids = std::vector<int>;

// Builds one row of odds for each draw number. The first draw has its own list of high weapons:
// for rifles it offers 30 alone, later draws 30 or 34.
RewardRandomInfo::OddsTable MakeTable(const Ids& firstHigh, const Ids& high, const Ids& middle) {
  RewardRandomInfo::OddsTable table;
  for (int number = 1; number <= RewardRandomInfo::maxCount; ++number) {
    // Must keep the order of drawTheOrder, because the loop below pairs candidates, kinds and
    // shares by index. The two currencies need exactly one id each, as the draw takes the first
    // without a check.
    const Ids candidates[] = {number == 1 ? firstHigh : high,
                              middle,
                              {},
                              {RewardRandomInfo::kTripleCoins},
                              {RewardRandomInfo::kDoubleCoins}};
    for (size_t kind = 0; kind < RewardRandomInfo::drawTheOrder.size(); ++kind) {
      table[number].rewardInfoDic[RewardRandomInfo::drawTheOrder[kind]] = {
          candidates[kind], kShares[number - 1][kind]};
    }
  }
  return table;
}

struct OddsTables : Singleton<OddsTables> {
  RewardRandomInfo::OddsTable randomInfoShotGun = MakeTable({26}, {26}, {29, 38});
  RewardRandomInfo::OddsTable randomInfoRifle = MakeTable({30}, {30, 34}, {33});
};

// Level 12 gives "12REWARD" and stage 12 gives "12REWARDSTAGE", so equal numbers don't collide.
std::string Key(int id, const char* suffix) { return std::to_string(id) + suffix; }

// Text that isn't a number reads as 0, which means no reward.
int Read(const std::string& key) { return engine::ParseInt(Prefs::GetString(key)).value_or(0); }

void Clear(const std::string& key) {
  if (Read(key) != 0) Prefs::Remove(key);
}

}  // namespace

int RewardRandomInfo::GetRewardItemID(int level) { return Read(Key(level, reward)); }

int RewardRandomInfo::GetRewardItemID_stage(int stageID) { return Read(Key(stageID, rewardStage)); }

void RewardRandomInfo::SetRewardID(int level, int rewardId) {
  Prefs::SetString(Key(level, reward), std::to_string(rewardId));
}

void RewardRandomInfo::SetRewardID_stage(int level, int rewardId) {
  Prefs::SetString(Key(level, rewardStage), std::to_string(rewardId));
}

void RewardRandomInfo::Reset(int level) { Clear(Key(level, reward)); }

void RewardRandomInfo::Reset_stage(int level) { Clear(Key(level, rewardStage)); }

LotteryResults RewardRandomInfo::GetRewardType(int id) {
  // Tested first, so stage rewards from 300 up also count as buffs; zero and negative ids are no
  // reward.
  if (id >= kDoubleCoins) return LotteryResults::RewardBuff;
  return id > 0 ? LotteryResults::RewardWeapon : LotteryResults::RewardNone;
}

LotteryResults RewardRandomInfo::CheckReward(int level) {
  return GetRewardType(GetRewardItemID(level));
}

int RewardRandomInfo::CoinMultiplier(int id) {
  if (GetRewardType(id) != LotteryResults::RewardBuff) return 1;
  return id == kDoubleCoins ? 2 : 3;
}

bool RewardRandomInfo::IsTrailWeapon(int weaponID) { return !Profile().IsWeaponOwn(weaponID); }

int RewardRandomInfo::RandomCount() {
  // Writes the first number on first use, so the preference exists from then on.
  if (!Prefs::Has(lotteryNumber)) SetRandomCount(1);
  return std::min(Prefs::GetInt(lotteryNumber), maxCount);
}

// Stores the number uncapped. After draw 5 it holds 6, which RandomCount reads as 5, so further
// draws keep the odds of the fifth.
void RewardRandomInfo::SetRandomCount(int count) { Prefs::SetInt(lotteryNumber, count); }

RewardRandomInfo::OddsTable& RewardRandomInfo::RandomInfoShotGun() {
  return OddsTables::Instance().randomInfoShotGun;
}

RewardRandomInfo::OddsTable& RewardRandomInfo::RandomInfoRifle() {
  return OddsTables::Instance().randomInfoRifle;
}
