/*
 * Checks how reports of play turn into task progress, tips, rewards and a day's choice of tasks.
 * Add writes rows into the test table; the tests then report to TaskManager directly, or change
 * the profile or a battle's PlayerInfo, and MainProgress reads the counts back from the profile.
 * The order matters: the level must have reached OpenTaskLevel before a report counts.
 */
#include "game/modes/tasks/task_manager.h"

#include <gmock/gmock.h>

#include "engine/system/wall_clock.h"
#include "engine/ui/text.h"
#include "game/battle/state/player_info.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/services/contrast_test.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using pellam::TaskData;
using pellam::TaskState;
using testing::ElementsAre;
using enum TaskManager::TaskConditionType;

class TaskManagerTest : public EngineTest {
 protected:
  TaskManagerTest() {
    Orv::Data::PlayerProxy::instance().SetMaxlevel(TaskManager::OpenTaskLevel);
    ExpectError("usr.bin");
    pellam::ContrastTest::Init(pellam::ContrastTest::RandomGroupId());
    TestTables().Language.Put({.id = TaskManager::TaskCompleteTextID, .en = "Done: {0}"});
    // The needed count fills {1}, and the result fills the {0} of the line above: a task needing 2
    // is announced as "Done: reach 2".
    TestTables().Language.Put({.id = 1, .en = "reach {1}"});
  }

  // Task ids from 100 on are main tasks.
  static void Add(int id, TaskManager::TaskConditionType condition, int object, int needed,
                  int after = 0) {
    TestTables().Task.Put({.ID = id,
                           .TaskType = id >= 100,
                           .TaskContent = 1,
                           .TaskCondition = static_cast<int>(condition),
                           .ConditionParam1 = object,
                           .ConditionParam2 = needed,
                           .TaskReward = 50,
                           .TaskPoint = 10,
                           .UnlockTask = static_cast<int>(TaskManager::UnLockTaskType::Task),
                           .UnlockParam1 = after});
  }

  static std::vector<int> Each(const std::vector<TaskData>& list, int TaskData::* field) {
    std::vector<int> values;
    for (const TaskData& task : list) values.push_back(task.*field);
    return values;
  }
  static auto MainProgress() {
    return Each(Profile().GetMainTaskData(), &TaskData::TaskPrograssNum);
  }

  static std::vector<std::string> ShownTips() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : Scenes::FindComponents<Text>()) texts.push_back(text->text());
    std::ranges::sort(texts);
    return texts;
  }

  TaskManager& tasks = TaskManager::Instance();
};

TEST_F(TaskManagerTest, EachConditionCountsByItsRuleFromTheFirstReportOfARun) {
  Add(100, Kill, 7, 5);
  Add(101, Kill, 0, 5);
  Add(102, KillWithBullet, 0, 2);
  Add(103, GetGoldNum, 0, 1000);
  Add(104, UseGoldNum, 0, 1000);
  Add(105, OwnWeaponNum, 0, 5);
  for (const int target : {7, 8, 0}) tasks.UpdateTaskPrograss(Kill, target);
  for (const int hits : {2, 3}) tasks.UpdateTaskPrograss(KillWithBullet, hits);
  Profile().SetDollars(100, "test");
  Profile().SetDollars(-20, "test");
  Profile().SetWeaponOwn(2);
  // Of the targets 7, 8 and 0, task 100 counts the 7 alone and task 101, with object 0, counts
  // none. The bullet reports 2 and 3 add one between them. Dollars go from 0 to 100 and on to -20,
  // so 100 are gained and 120 spent; the new weapon adds one.
  EXPECT_THAT(MainProgress(), ElementsAre(1, 0, 1, 100, 120, 1));

  Orv::Data::PlayerProxy::instance().SetMaxlevel(TaskManager::OpenTaskLevel - 1);
  tasks.UpdateTaskPrograss(Kill, 7);
  EXPECT_EQ(MainProgress().at(0), 1);
}

TEST_F(TaskManagerTest, EveryBulletSpentInABattleCounts) {
  Add(100, CostBullet, 0, 9);
  const Owned<PlayerInfo> player = MakeOwned<PlayerInfo>();
  player->CostBullet();
  player->CostBullet();
  EXPECT_THAT(MainProgress(), ElementsAre(2));
}

// The tasks hear the profile without being asked for first, and go on hearing it after a reset.
TEST_F(TaskManagerTest, TheProfileIsHeardInEveryRun) {
  // The reset drops the manager that `tasks` refers to, so from here the test works through the
  // profile alone and sets the level, the group and the rows again.
  Frame::Reset();
  ASSERT_FALSE(TaskManager::HasInstance());
  Orv::Data::PlayerProxy::instance().SetMaxlevel(TaskManager::OpenTaskLevel);
  pellam::ContrastTest::Init(pellam::ContrastTest::RandomGroupId());
  Add(100, GetGoldNum, 0, 1000);
  Add(101, OwnWeaponNum, 0, 5);
  Profile().SetDollars(30, "test");
  Profile().SetWeaponOwn(2);
  EXPECT_THAT(MainProgress(), ElementsAre(30, 1));
}

TEST_F(TaskManagerTest, CompletedTasksAreAnnouncedInTurnAndAClaimUnlocksTheNext) {
  Add(100, StarNum, 0, 2);
  Add(101, StarNum, 0, 3);
  Add(102, CostBullet, 0, 9, 100);
  tasks.UpdateTaskPrograss(StarNum, 5);
  // The one report of 5 stops at what each task needs, 2 and 3, and completes both.
  EXPECT_THAT(MainProgress(), ElementsAre(2, 3));
  EXPECT_TRUE(Profile().IsMainTaskRedPoint());
  EXPECT_THAT(ShownTips(), ElementsAre("Done: reach 2"));
  RunSeconds(0.6f);
  EXPECT_THAT(ShownTips(), ElementsAre("Done: reach 2", "Done: reach 3"));
  RunSeconds(2.1f);
  EXPECT_THAT(ShownTips(), ElementsAre());

  EXPECT_TRUE(tasks.FinishTask(100));
  EXPECT_FALSE(tasks.FinishTask(999));
  EXPECT_EQ(Profile().dollars(), 50);
  EXPECT_EQ(Profile().GetTaskSumPoint(), 10);
  std::vector<TaskData> list = tasks.GetMainTask(3);
  TaskComparer::Sort(list);
  // 101 is complete and waits for its claim, 102 has just been unlocked by the claim of 100, and
  // the claimed 100 goes last.
  EXPECT_THAT(Each(list, &TaskData::TaskID), ElementsAre(101, 102, 100));
  EXPECT_EQ(TaskComparer::Compare(list[0], list[0]), 0);
}

TEST_F(TaskManagerTest, ADayHasThreeTasksOfDifferentConditionsOrNone) {
  WallClock::SetVirtual(1e9);
  Add(1, CostBullet, 0, 9);
  Add(2, CostBullet, 0, 9);
  Add(3, KillAnyone, 0, 9);
  EXPECT_TRUE(tasks.GetDailyTask(3).empty());
  // Task 4 brings the third condition, yet a day already settled on none stays empty; the days
  // that follow have all three.
  Add(4, PassAnyLevel, 0, 9);
  EXPECT_TRUE(tasks.GetDailyTask(3).empty());

  for (int day = 0; day < 10; ++day) {
    WallClock::Shift(86400);
    EXPECT_THAT(Each(tasks.GetDailyTask(3), &TaskData::TaskID),
                testing::UnorderedElementsAre(testing::AnyOf(1, 2), 3, 4));
  }
}

}  // namespace
