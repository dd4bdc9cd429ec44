#include "game/lobby/ui_manager.h"

#include "engine/system/prefs.h"
#include "engine/system/wall_clock.h"
#include "game/app/global.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/services/contrast_test.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

class UIManagerTest : public EngineTest, public Object {
 protected:
  UIManagerTest() {
    pellam::ContrastTest::Init(25);
    Orv::Data::PlayerProxy::instance();
    ExpectError("usr.bin");
    SceneObject::Create("Global")->AddComponent<UIManager>();
    RunFrames();
  }
};

TEST_F(UIManagerTest, PendingCurrencyIsBankedOnce) {
  const int before = Profile().dollars();
  UIManager::AddTempCoins(70);
  UIManager::AddTempCoins(50);
  UIManager::HandleTempCurrency();
  UIManager::HandleTempCurrency();
  EXPECT_EQ(Profile().dollars(), before + 120);
}

TEST_F(UIManagerTest, ACountDownReportsItsEndOnceAndRewinds) {
  int ends = 0;
  UIManager::Offers().shop.report = BindWeak([&](float left) { ends += left <= 0; });
  UIManager::Offers().shop.running = true;
  RunSeconds(4.9f);
  EXPECT_EQ(ends, 0);
  RunSeconds(7);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(UIManager::CoolingTime(), 5);
}

TEST_F(UIManagerTest, TheDrawLeavesOutWeaponsThatAreWonAnotherWay) {
  // 11 is on the reward schedule, 34 is won by advertisements, 8 is owned and 10 is collected.
  for (const int id : {4, 6, 8, 10, 11, 34}) {
    TestTables().Weapon.Put(
        {.id = id, .isCommon = 1, .orderNum = 100 - id, .rewardFragmentCount = 10});
  }
  Profile().SetWeaponOwn(8);
  Profile().SetFragmentCounts(10, 10);
  std::vector<int> ids;
  for (const auto& weapon : UIManager::GetLuckyDrawList()) ids.push_back(weapon->id);
  EXPECT_EQ(ids, (std::vector{6, 4}));
}

// A room battle is fought with the machine gun that its lobby put in use; a gun that the lobby
// would not show, or none, leaves the Hailstorm in hand.
TEST_F(UIManagerTest, TheRoomBattleHandsOverTheMachineGunInUse) {
  constexpr int kMachinegun = static_cast<int>(Global::WeaponType::Machinegun);
  TestTables().Weapon.Put({.id = 41, .isCommon = 1, .weaponType = kMachinegun});
  TestTables().Weapon.Put({.id = 60, .isCommon = 0, .weaponType = kMachinegun});
  EXPECT_EQ(UIManager::RoomBattleGun(), UIManager::machineGunId);
  for (const auto [inUse, handed] : {std::pair{41, 41}, {60, UIManager::machineGunId}}) {
    Profile().SetWeaponInUse(inUse);
    EXPECT_EQ(UIManager::RoomBattleGun(), handed) << inUse;
  }
}

// A count is kept for each day the results offer a reward; the days gone by are dropped, at the
// start and when the day turns, while every other key stays.
TEST_F(UIManagerTest, OnlyTodaysRewardCountIsKept) {
  WallClock::SetVirtual(DateTime(2030, 5, 2, 23).unixSeconds());
  for (const char* key : {"05/01/2030 00:00:00", "12/31/2029 00:00:00", "05/02/2030 00:00:00"})
    Prefs::SetInt(key, 2);
  Prefs::SetInt("12/31/2029", 4);
  Prefs::SetInt("AppStartupCount", 9);
  SceneObject::Create("Again")->AddComponent<UIManager>();
  RunFrames();
  EXPECT_EQ(UIManager::RewardExhibitionCount(), 2);
  EXPECT_FALSE(Prefs::Has("05/01/2030 00:00:00"));
  EXPECT_FALSE(Prefs::Has("12/31/2029 00:00:00"));

  WallClock::Shift(TimeSpan::Hours(2).totalSeconds());
  EXPECT_EQ(UIManager::RewardExhibitionCount(), 0);
  UIManager::SetRewardExhibitionCount(1);
  EXPECT_FALSE(Prefs::Has("05/02/2030 00:00:00"));
  EXPECT_EQ(Prefs::GetInt("05/03/2030 00:00:00"), 1);
  EXPECT_EQ(Prefs::GetInt("12/31/2029"), 4);
  EXPECT_EQ(Prefs::GetInt("AppStartupCount"), 9);
  WallClock::UseSystem();
}

}  // namespace
