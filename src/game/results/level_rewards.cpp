/*
 * Reads what a level's table row gives for a win and credits it. PayLevelRewardsOfWin checks the
 * battle's result, asks LevelRewards::Pending what is due and then raises the level's gain count.
 * Pending answers with nothing once that count is no longer 0, which keeps a second call from
 * paying again.
 */
#include "game/results/level_rewards.h"

#include <stdexcept>

#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/rewarded_item.h"

namespace {

constexpr int kDollars = 1;
constexpr int kDiamonds = 2;
// The weapon's preference flag: new in the shop.
constexpr int kNewWeapon = -1;

std::vector<RewardedItem> ListedRewards(int level) {
  const auto row = Tables().GetLevelByID(level);
  if (!row) return {};
  try {
    return RewardedItem::GetRewardedItem(row->rewardedItems);
  } catch (const std::invalid_argument&) {
    Log::Error("level {0} has a reward that is no number: {1}", level, row->rewardedItems);
    return {};
  }
}

}  // namespace

LevelRewards LevelRewards::Pending(int level) {
  if (Profile().GetLevelRewardGainCount(level) != 0) return {};
  const std::vector<RewardedItem> items = ListedRewards(level);
  if (items.empty()) return {};
  LevelRewards rewards{.listed = true};
  // In a currency row every record is read by its subType, and repeated kinds add up: 200 dollars,
  // 5 diamonds and 100 dollars give 300 and 5. An unknown subType is logged and skipped.
  if (items.front().type == static_cast<int>(Global::RewardedItemType::CurrencyItem)) {
    rewards.itemType = Global::RewardedItemType::CurrencyItem;
    for (const RewardedItem& item : items) {
      if (item.subType == kDollars) {
        rewards.dollars = pellam::data::Sum(rewards.dollars, item.num);
      } else if (item.subType == kDiamonds) {
        rewards.diamonds = pellam::data::Sum(rewards.diamonds, item.num);
      } else {
        Log::Error("can not found this type of reward");
      }
    }
    return rewards;
  }
  for (const RewardedItem& item : items) {
    // Even if every weapon is skipped here, listed stays true, so the level is still recorded as
    // taken.
    if (!UIManager::IsAdRewardWeapon(item.subType) && Tables().GetWeaponByid(item.subType))
      rewards.weapons.push_back(item.subType);
  }
  return rewards;
}

void UnlockRewardWeapon(int weaponId) {
  if (Profile().IsWeaponOwn(weaponId)) return;
  const auto weapon = Tables().GetWeaponByid(weaponId);
  if (!weapon) return;
  // The mark is stored under the weapon's name, not its ID.
  Prefs::SetInt(weapon->name, kNewWeapon);
  Profile().SetWeaponInStock(weaponId);
}

LevelRewards PayLevelRewardsOfWin(int level) {
  const Orv::Data::PlayerShootParam result = Orv::Data::PlayerProxy::instance().shootParam();
  const bool won =
      result.winLose == Orv::Data::WinOrLose::Win && result.phase >= Orv::Data::ShootPhase::Copper;
  if (!won) return {};
  LevelRewards rewards = LevelRewards::Pending(level);
  if (rewards.empty()) return rewards;
  Profile().SetLevelRewardGainCount(level, 1);
  if (rewards.dollars > 0) UIManager::AddTempCoins(rewards.dollars);
  if (rewards.diamonds > 0) {
    // The temporary diamonds are set as a whole, so those already waiting have to be added in.
    UIManager::SetTempDiamonds(pellam::data::Sum(UIManager::TempDiamonds(), rewards.diamonds));
  }
  for (const int id : rewards.weapons) UnlockRewardWeapon(id);
  return rewards;
}
