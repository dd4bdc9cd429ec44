/*
 * Gates the mode's offers by the highest level reached and, for daily gold and upgrades, by how
 * often they were used today. The level is tested first; the daily counters are then brought up to
 * date before they are compared with their limits.
 */
#include "game/services/ads/cs_ad_manager.h"

#include "engine/system/wall_clock.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"

namespace tarsk {
namespace {

constexpr int kOffersLevel = 3;
constexpr int kAllOffersLevel = 4;
constexpr int kShopLevel = 5;

}  // namespace

int CSAdManager::MaxLevel() const { return Orv::Data::PlayerProxy::instance().maxLevelPractice(); }

// At a highest level of 4 this and the two gates of level 3 are open, while the shop still waits
// for 5.
bool CSAdManager::CanPlayAllAD() const { return MaxLevel() >= kAllOffersLevel; }

bool CSAdManager::CanPlayLevelUpAD() const { return MaxLevel() >= kOffersLevel; }

bool CSAdManager::CanPlayDailyGoldAD() const { return MaxLevel() >= kOffersLevel; }

bool CSAdManager::CanShowShop() const { return MaxLevel() >= kShopLevel; }

bool CSAdManager::CanPlayTodayGoldAD() {
  if (MaxLevel() < kOffersLevel) return false;
  ResetCountersOnNewDay();
  // With a limit of 5, a count of 4 still allows one more and a count of 5 refuses.
  return Profile().TodayCount() < dayGetGoldADCount;
}

bool CSAdManager::CanPlayUpgradeAD() {
  if (MaxLevel() < kOffersLevel) return false;
  ResetCountersOnNewDay();
  return Profile().TodayUpgradeAdCount() < dayGetLevelUpADCount;
}

bool CSAdManager::IsIapOver() const {
  return Profile().IapItem(1) && Profile().IapItem(2) && Profile().IapItem(3);
}

bool CSAdManager::IsToday() const {
  const std::string day = Profile().TodayTime();
  // A profile without a recorded day counts as today's, so its counters are kept.
  return day.empty() || day == WallClock::Today().ToString();
}

void CSAdManager::ResetCountersOnNewDay() {
  // The counters share one day key, so whichever is asked first resets both.
  if (IsToday()) return;
  Profile().SetTodayCount(0);
  Profile().SetTodayUpgradeAdCount(0);
}

}  // namespace tarsk
