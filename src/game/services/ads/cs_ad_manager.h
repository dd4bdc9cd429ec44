#pragma once

#include <array>

#include "game/app/singleton.h"

namespace tarsk {

// Answers what the room-battle mode asks before it offers an advertisement or a purchase.
class CSAdManager : public TarskSingleton<CSAdManager> {
 public:
  static constexpr int winGoldDouble = 2;
  static constexpr int dayGetGoldADCount = 5;
  static constexpr int dayGetLevelUpADCount = 10;
  static constexpr int allADUnlockLevel = 8;
  static constexpr std::array<float, dayGetGoldADCount> dayGetGoldADRates = {20, 25, 30, 35, 40};

  bool CanPlayAllAD() const;
  bool CanPlayLevelUpAD() const;
  bool CanPlayDailyGoldAD() const;
  bool CanShowShop() const;
  // On a new day these two reset both daily counters.
  bool CanPlayTodayGoldAD();
  bool CanPlayUpgradeAD();
  int GetDailyGold(int /*number*/) const { return 0; }
  bool IsIapOver() const;
  // Whether the profile's daily counters belong to today.
  bool IsToday() const;

  // The relive advertisement is offered once in a run.
  bool useReliveAD = false;

 private:
  int MaxLevel() const;
  void ResetCountersOnNewDay();
};

}  // namespace tarsk
