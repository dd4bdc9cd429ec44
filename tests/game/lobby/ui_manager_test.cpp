#include "game/lobby/ui_manager.h"

#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"
#include "support/engine_test.h"

namespace {

class UIManagerTest : public EngineTest, public Object {
 protected:
  UIManagerTest() {
    pellam::ContrastTest::Init(25);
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
  DataManager::Instance().csvData = std::make_unique<pellam::TableData>();
  // 11 is on the reward schedule, 34 is won by advertisements, 8 is owned and 9 is collected.
  for (const int id : {5, 6, 8, 9, 11, 34}) {
    DataManager::Instance().csvData->Weapon.Put(
        {.id = id, .isCommon = 1, .orderNum = 100 - id, .rewardFragmentCount = 10});
  }
  Profile().SetWeaponOwn(8);
  Profile().SetFragmentCounts(9, 10);
  std::vector<int> ids;
  for (const auto& weapon : UIManager::GetLuckyDrawList()) ids.push_back(weapon->id);
  EXPECT_EQ(ids, (std::vector{6, 5}));
}

}  // namespace
