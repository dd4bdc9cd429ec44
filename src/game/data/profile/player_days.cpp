/*
 * Counts the advertisements shown to the player, hands out daily allowances and measures the time
 * since the first login, all in fields of the saved profile. The daily part turns on
 * ResetAdDayCount: ReduceAdDayCount ends in it, and it has ResetDayUseDic report the old
 * allowances and store the new ones, which UseAds then draws on. The checks by hours and days
 * measure from the time that SetIsFirstLogin records, and AddInterstitialAdCount uses one of them
 * to choose its reports.
 */
#include <algorithm>

#include "engine/system/wall_clock.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/util/utils.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ad_perception.h"
#include "game/services/pyx_ext.h"

using Tool::DayKey;
using Tool::DayTool;

namespace pellam {

namespace {

constexpr int kUpgradeAdsPerDay = 999;
constexpr int64_t kDaySeconds = Utils::kSecondsPerDay;

// Days count from 1, and each ends with its last second.
bool IsOnDay(int64_t seconds, int day) {
  // With 86400 seconds to a day, second 86400 is still day 1, and day 2 runs from 86401 to 172800.
  // Second 0 is on no day.
  return seconds > (day - 1) * kDaySeconds && seconds <= day * kDaySeconds;
}

}  // namespace

int Player::GetAdCount(AdType type) const {
  return ValueOf(_info->adcountdic(), static_cast<int>(type));
}

void Player::SetAdCount(AdType type, int amount) {
  SetValue(_info->mutable_adcountdic(), static_cast<int>(type),
           data::Sum(GetAdCount(type), amount));
  SaveInfo();
}

void Player::AddInterstitialAdCount() {
  // Counted first, so that the marks below see the new total. They test for equality, so a mark is
  // reported by the call that lands on it, not by later ones.
  SetAdCount(AdType::Interstitial, 1);
  const int shown = GetAdCount(AdType::Interstitial);
  if (shown == 30) PyxExt::LogInterstitialAdSum_30();
  if (shown == 25) PyxExt::LogInterstitialAdSum_25();
  if (IsFirstLoginPass24()) return;
  if (shown == 20) PyxExt::LogFirstDayInterstitialAd_20();
  if (shown == 15) PyxExt::LogFirstDayInterstitialAd_15();
}

int Player::rewardAdViews() const { return _info->rewardadviews(); }

void Player::SetRewardAdViews(int value) {
  _info->set_rewardadviews(value);
  SaveInfo();
}

int Player::WatchedAdCount() const { return _info->watchedadcount(); }

void Player::SetBpAdCount(int value) {
  _info->set_watchedadcount(value);
  SaveInfo();
}

std::string Player::TodayTime() const { return _info->todaytime(); }

void Player::SetTodayTime(const std::string& day) {
  _info->set_todaytime(data::WellFormed(day));
  SaveInfo();
}

int Player::TodayCount() const { return _info->todaycount(); }

void Player::SetTodayCount(int value) {
  _info->set_todaycount(value);
  SaveInfo();
}

int Player::TodayUpgradeAdCount() const { return _info->todayupgradeadcount(); }

void Player::SetTodayUpgradeAdCount(int value) {
  _info->set_todayupgradeadcount(value);
  SaveInfo();
}

void Player::ResetAdDayCount() {
  const int today = Utils::timestampDay();
  // A stored day of 0 means never refilled. A clock set back refills nothing: after day 100, days
  // 99 and 100 return here and 101 goes on.
  if (_info->refreshadtime() != 0 && today <= _info->refreshadtime()) return;
  _info->set_addaycount(kUpgradeAdsPerDay);
  _info->set_refreshadtime(today);
  ResetDayUseDic(DayTool::dayPlayCountArray());
  SaveInfo();
}

void Player::ReduceAdDayCount() {
  // Stops at 0: 5 becomes 4, while 0 is raised to 1 and comes out as 0 again. On a new day the
  // refill below replaces the result, so this view costs nothing of the new allowance.
  _info->set_addaycount(std::max(_info->addaycount(), 1) - 1);
  _info->set_viewadtime(Utils::timestamp());
  ResetAdDayCount();
}

int Player::GetAdDayCount() const {
  const bool canShow = AdPerception::isOverNoAdLevel() && AdManager::instance &&
                       AdManager::instance->interstitialAdState() == AdState::Loaded;
  // The count reads as 0 within the second of the last view, and while the clock is behind it.
  return canShow && Utils::timestamp() > _info->viewadtime() ? _info->addaycount() : 0;
}

void Player::ResetDayUseDic(const DayTool::Allowances& allowances) {
  const std::string yesterday = WallClock::Now().AddDays(-1).ToString("yy:MM:dd");
  const auto usesOf = [this](DayKey key) {
    // What is stored is the uses left, so an allowance of 5 with 2 left reports 3. This must run
    // before the entries are cleared.
    return ToString(int64_t{DayTool::dayPlayCountArray().at(key)} - GetAdsDayUse(key));
  };
  PyxExt::OnClickFreeGoldByDay(yesterday, usesOf(DayKey::GetGoldFree));
  PyxExt::OnClickADGoldByDay(yesterday, usesOf(DayKey::GetGoldAD));

  // Drops the times of last use along with the counts.
  _info->clear_dayusedic();
  for (const auto& [key, uses] : allowances) {
    auto& entry = EntryFor(_info->mutable_dayusedic(), static_cast<int>(key));
    entry.mutable_value()->set_count(uses == DayTool::kUnlimited ? INT_MAX : uses);
  }
}

int Player::GetAdsDayUse(DayKey key) const {
  return ValueOf(_info->dayusedic(), static_cast<int>(key)).count();
}

int64_t Player::GetAdsDayTime(DayKey key) const {
  return ValueOf(_info->dayusedic(), static_cast<int>(key)).time();
}

void Player::UseAds(DayKey key, int64_t timestamp) {
  auto* entry = FindEntry(*_info->mutable_dayusedic(), static_cast<int>(key));
  // Only keys from the last refill have an entry; for others neither time nor count is kept.
  if (!entry) return;
  data::DayUseItemData& use = *entry->mutable_value();
  use.set_time(timestamp);
  use.set_count(data::Sum(use.count(), -1));
  SaveInfo();
}

int64_t Player::GetTime(TimeRecordType kind) const {
  return ValueOf(_info->timedic(), static_cast<int>(kind));
}

void Player::SetTime(TimeRecordType kind, int64_t timestamp) {
  RemoveEntry(_info->mutable_timedic(), static_cast<int>(kind));
  SetValue(_info->mutable_timedic(), static_cast<int>(kind), timestamp);
}

int64_t Player::FirstLoginTime() const { return GetTime(TimeRecordType::FirstLogin); }

bool Player::IsFirstLogin() const { return _info->firstlogin(); }

void Player::SetIsFirstLogin(bool value) {
  if (value == IsFirstLogin()) return;
  _info->set_firstlogin(false);
  SetTime(TimeRecordType::FirstLogin, Utils::timestamp());
}

// With no first login recorded, this is the whole current timestamp.
int64_t Player::SecondsSinceFirstLogin() const { return Utils::timestamp() - FirstLoginTime(); }

bool Player::IsIn24Hours() const { return IsOnDay(SecondsSinceFirstLogin(), 1); }
bool Player::IsIn48Hours() const { return IsOnDay(SecondsSinceFirstLogin(), 2); }
bool Player::IsIn72Hours() const { return IsOnDay(SecondsSinceFirstLogin(), 3); }
bool Player::IsIn7Day() const { return IsOnDay(SecondsSinceFirstLogin(), 7); }
bool Player::IsIn0_7Day() const { return SecondsSinceFirstLogin() <= 7 * kDaySeconds; }
bool Player::IsFirstLoginPass24() const { return SecondsSinceFirstLogin() > kDaySeconds; }
bool Player::IsOut72Hours() const { return SecondsSinceFirstLogin() > 3 * kDaySeconds; }

}  // namespace pellam
