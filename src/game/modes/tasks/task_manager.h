#pragma once

#include "engine/messaging/event_bus.h"

#include <string>
#include <vector>

#include "game/app/singleton.h"
#include "game/data/profile/profile_types.h"
#include "game/data/tables/table_data.h"

inline constexpr EventName<> kRefreshTaskRedPoint{"RefreshTaskRedPoint"};
// Draws the daily tasks, unlocks the main ones, counts what the game reports towards them and pays
// for them. The records themselves live in the profile; the lists it answers are copies.
class TaskManager : public Singleton<TaskManager> {
 public:
  enum class TaskTab { Daily, Main };
  using TaskState = pellam::TaskState;
  enum class UnLockTaskType { None, Level, Gun, Task };
  enum class TaskAwardExchangeType { Gold, Weapon };

  // The comments name the value that goes with a report.
  enum class TaskConditionType {
    Kill,      // The target's id.
    HitHeart,  // The target's id.
    HitHoney,
    WeaponLevelUp,   // The weapon.
    PassLevel,       // The level.
    GetGoldNum,      // The amount.
    StarNum,         // The amount.
    CrownNum,        // The amount.
    StarPassLevel,   // The level.
    CrownPassLevel,  // The level.
    KillWithBullet,  // The hits that the target took.
    HitAnimalPart,   // The target's id.
    WatchRollerAD,
    CostBullet,
    UseGoldNum,  // The amount.
    OwnWeaponNum,
    KillAnyone,
    HitAnyoneHeart,
    PassAnyLevel,
  };

  static constexpr int OpenTaskLevel = 3;
  static constexpr int TaskDailyMaxNum = 3;
  static constexpr int TaskCompleteTextID = 80006;

  static bool IsOpenTask();

  // Brings both lists up to date. `curLevel`, here and below, is the highest level won.
  void Init(int curLevel);
  // Draws anew on a new day.
  std::vector<pellam::TaskData> GetDailyTask(int curLevel);
  // Adds the tasks that have been unlocked since.
  std::vector<pellam::TaskData> GetMainTask(int curLevel);

  void UpdateTaskPrograss(TaskConditionType condition, int param1 = 0);
  // Pays the task's points and dollars. False for an unknown task.
  bool FinishTask(int taskID);

  static bool ShowTask(const pellam::TaskDefine& td, int curLevel);
  static std::string GetTaskConditionInfo(const pellam::TaskDefine& data);
  static std::string GetConditionParamStr(TaskConditionType condition, int param1);
  static int GetTaskAwardMaxPoint();
  // Adds the crowns and stars of every level's medal to the two counts.
  static void CaculateCount(int& CurCrownCount, int& CurStarCount);

 private:
  static std::vector<pellam::TaskData> RefreshDailyTask(int curLevel);
  static void UpdateTaskPrograss(const std::vector<pellam::TaskData>& tasks, TaskTab taskType,
                                 TaskConditionType condition, int param1);

  // Whether the lists have been brought up to date in this run.
  bool loaded = false;
};

// The order of the task panel: claimable, running, claimed, and within each the most points first.
struct TaskComparer {
  // Below 0 when `a` comes first, 0 for a tie.
  static int Compare(const pellam::TaskData& a, const pellam::TaskData& b);
  // Ties keep their order.
  static void Sort(std::vector<pellam::TaskData>& tasks);
};
