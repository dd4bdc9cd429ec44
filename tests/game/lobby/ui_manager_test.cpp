#include "game/lobby/ui_manager.h"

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
  UIManager::onCoolingToComplete = BindWeak([&](float left) { ends += left <= 0; });
  UIManager::IsAdCountDown = true;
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

}  // namespace
