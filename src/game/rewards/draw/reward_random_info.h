#pragma once

#include <array>
#include <map>
#include <vector>

// The kinds of prize in the level-entry draw.
enum class RewardType { none, HighWeapon, MiddleWeapon, LowWeapon, HighCurrency, LowCurrency };

// The kind of a reward id.
enum class LotteryResults { RewardNone, RewardWeapon, RewardBuff };

// The candidates of one kind of prize, and the kind's share of the draw from 0 to 1.
struct RewardItem {
  std::vector<int> rewardList;
  float probability = 0;
};

// The odds of one draw number.
struct RewardInfo {
  std::map<RewardType, RewardItem> rewardInfoDic;
};

// The odds of the level-entry draw, and the record of what it gave to each level. A reward id is 0
// for none, a weapon that is lent for the level (1 to 99), a coin buff or a stage reward. A record
// lasts, across restarts, until the level that uses it clears it.
class RewardRandomInfo {
 public:
  // By draw number.
  using OddsTable = std::map<int, RewardInfo>;

  static constexpr int kDoubleCoins = 100;
  static constexpr int kTripleCoins = 200;
  static constexpr std::array kStageRewards = {300, 301, 302};
  static constexpr int maxCount = 5;
  static constexpr std::array drawTheOrder = {RewardType::HighWeapon, RewardType::MiddleWeapon,
                                              RewardType::LowWeapon, RewardType::HighCurrency,
                                              RewardType::LowCurrency};

  static int GetRewardItemID(int level);
  static int GetRewardItemID_stage(int stageID);
  static void SetRewardID(int level, int rewardId);
  static void SetRewardID_stage(int level, int rewardId);
  static void Reset(int level);
  static void Reset_stage(int level);

  static LotteryResults GetRewardType(int id);
  static LotteryResults CheckReward(int level);
  // What a reward id multiplies the level's coins by: 2, 3, or 1 if it is no coin buff.
  static int CoinMultiplier(int id);
  // A weapon that the player does not own can only have been lent.
  static bool IsTrailWeapon(int weaponID);

  // The number of the next draw, from 1 to maxCount.
  static int RandomCount();
  static void SetRandomCount(int count);

  // Shared by every draw: a weapon that is taken out stays out until the game is started again.
  static OddsTable& RandomInfoShotGun();
  static OddsTable& RandomInfoRifle();
};
