/*
 * Works out what a level pays: the coins for its grade, and the multiplier drawn for it.
 */
#include "game/results/settlement/level_pay.h"

#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/draw/reward_random_info.h"

int LevelInPlay() { return Orv::Data::PlayerProxy::instance().param().choosenFieldID; }

int LevelCoins(int level, Orv::Data::ShootPhase grade) {
  using enum Orv::Data::ShootPhase;
  const auto row = Tables().GetLevelByID(level);
  if (!row) return 0;
  // Grades are compared by order, so the stars add up: with 100, 50 and 30 coins, Silver pays 150.
  return (grade >= Copper ? row->coinsStar1 : 0) + (grade >= Silver ? row->coinsStar2 : 0) +
         (grade >= Gold ? row->coinsStar3 : 0);
}

bool HasGoldBuff(int level) {
  return RewardRandomInfo::CheckReward(level) == LotteryResults::RewardBuff;
}

int SpendGoldBuff(int level) {
  if (!HasGoldBuff(level)) return 1;
  // Read before Reset, since the multiplier is looked up by this id afterwards.
  const int id = RewardRandomInfo::GetRewardItemID(level);
  RewardRandomInfo::Reset(level);
  return RewardRandomInfo::CoinMultiplier(id);
}
