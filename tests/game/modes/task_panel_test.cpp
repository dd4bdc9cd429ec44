/*
 * Claims a finished task on the panel and destroys the panel after 0.1 s and after 5 s, to see
 * that the awards arrive whole and once either way.
 */
#include "game/modes/tasks/task_panel.h"

#include "../results/results_fixture.h"

namespace {

using TaskPanelTest = ResultsTest;

TEST_F(TaskPanelTest, AwardsArePaidOnceEvenIfThePanelClosesAtOnce) {
  constexpr auto kShot = TaskManager::TaskConditionType::CostBullet;
  int id = 0;
  for (const float openSeconds : {0.1f, 5.0f}) {
    TestTables().Task.Put({.ID = ++id,
                           .TaskType = 1,
                           .TaskContent = 80006,
                           .TaskCondition = static_cast<int>(kShot),
                           .ConditionParam2 = 1,
                           .TaskPoint = 10});
    TestTables().TaskAward.Put({.ID = 2 * id, .ExchangePoint = 10 * id - 5, .ExchangeParam2 = 300});
    TestTables().TaskAward.Put({.ID = 2 * id + 1, .ExchangePoint = 10 * id, .ExchangeParam2 = 400});
    TaskManager::Instance().Init(kLevel);
    TaskManager::Instance().UpdateTaskPrograss(kShot);
    Profile().SetDollars(0, "test");
    UIManager::SetTempCoins(11);

    const auto panel = CreateObject<TaskPanel>("UnPack/TaskPanel");
    RunFrames();
    panel->object()->At("Card/List/Rows")->Child(0)->ComponentAt<Button>("Claim")->Click();
    RunSeconds(openSeconds);
    Destroy(panel->object());
    RunSeconds(1);
    // Each pass adds 10 points and two awards that they reach, at 5 and 10, then at 15 and 20. So
    // 300 + 400 and the 11 pending coins make 711, and no coins stay pending.
    EXPECT_EQ(Profile().dollars(), 711) << openSeconds;
    EXPECT_EQ(UIManager::TempCoins(), 0);
  }
}

}  // namespace
