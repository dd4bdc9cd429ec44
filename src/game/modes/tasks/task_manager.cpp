/*
 * Keeps the daily and main tasks moving from offer to payment. Init fills both lists in the
 * profile; reports from the game and from the profile's own signals then enter through the public
 * UpdateTaskPrograss, which advances the running tasks of that condition and marks the full ones
 * claimable. FinishTask pays them out. The only state held here is `loaded`, so a report that
 * arrives before Init triggers it.
 */
#include "game/modes/tasks/task_manager.h"

#include <algorithm>

#include "engine/messaging/event_bus.h"
#include "game/app/global.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/tasks/task_over_tip_control.h"
#include "game/services/contrast_test.h"

using Orv::Data::PlayerProxy;
using Orv::Data::ShootPhase;
using pellam::TaskData;
using pellam::TaskDefine;
using enum TaskManager::TaskConditionType;

namespace {

TaskManager::TaskConditionType ConditionOf(const TaskDefine& row) {
  return static_cast<TaskManager::TaskConditionType>(row.TaskCondition);
}

bool IsOffered(const TaskDefine& row, TaskManager::TaskTab tab, int curLevel) {
  return row.TaskType == static_cast<int>(tab) && TaskManager::ShowTask(row, curLevel);
}

TaskData NewTask(const TaskDefine& row) {
  // ConditionParam2 is how much has to be done, and ConditionParam1, left in the table row, is
  // what it has to be done to.
  return {.TaskID = row.ID,
          .TaskState = pellam::TaskState::TaskPrograss,
          .TaskPoint = row.TaskPoint,
          .TaskConditionNum = row.ConditionParam2};
}

// How far a report of the row's condition advances it.
int ProgressOf(const TaskDefine& row, int reported) {
  switch (ConditionOf(row)) {
    case Kill:
    case HitHeart:
    case HitAnimalPart:
    case WeaponLevelUp:
    case PassLevel:
    case StarPassLevel:
    case CrownPassLevel:
      // A row without a parameter of at least 1 never matches, not even a report that leaves
      // param1 at its default 0.
      return row.ConditionParam1 >= 1 && reported == row.ConditionParam1 ? 1 : 0;
    case GetGoldNum:
    case UseGoldNum:
    case StarNum:
    case CrownNum:
      return reported;
    case KillWithBullet:
      return reported <= row.ConditionParam2 ? 1 : 0;
    default:
      // The remaining conditions count reports, one step each, and ignore the value.
      return 1;
  }
}

int AddUpTo(int value, int amount, int limit) {
  // The sum is taken in 64 bits so that it cannot overflow before it is capped: 8 plus 5 with a
  // limit of 10 gives 10.
  return static_cast<int>(std::min<int64_t>(int64_t{value} + amount, limit));
}

// The profile's changes count the moment they are made, from the first one of the process on.
bool ListenToProfile() {
  pellam::Player::dollarsChanged.Add([](int64_t gain) {
    // Spending arrives as a negative gain and is reported by its size: -250 becomes UseGoldNum
    // with 250.
    TaskManager::Instance().UpdateTaskPrograss(gain > 0 ? GetGoldNum : UseGoldNum,
                                               pellam::data::Saturated(std::abs(gain)));
  });
  pellam::Player::weaponOwned.Add(
      [](int) { TaskManager::Instance().UpdateTaskPrograss(OwnWeaponNum); });
  return true;
}

// Exists for its initializer, which registers the listeners during static initialization.
[[maybe_unused]] const bool kListensToProfile = ListenToProfile();

}  // namespace

bool TaskManager::IsOpenTask() {
  return pellam::ContrastTest::IsOpenTask() && PlayerProxy::instance().maxlevel() >= OpenTaskLevel;
}

void TaskManager::Init(int curLevel) {
  // A draw before the tables are in would leave the whole day without tasks.
  if (!IsOpenTask() || Tables().Task.empty()) return;
  GetDailyTask(curLevel);
  GetMainTask(curLevel);
  // Stays false after the early return above, so the next report tries again.
  loaded = true;
}

bool TaskManager::ShowTask(const TaskDefine& td, int curLevel) {
  // No unlock parameter means no lock, whatever UnlockTask says.
  if (td.UnlockParam1 < 1) return true;
  switch (static_cast<UnLockTaskType>(td.UnlockTask)) {
    case UnLockTaskType::Level:
      return td.UnlockParam1 <= curLevel;
    case UnLockTaskType::Gun:
      return Profile().IsOwnWeapon(td.UnlockParam1);
    case UnLockTaskType::Task:
      return Profile().IsMainTaskDone(td.UnlockParam1);
    default:
      return true;
  }
}

std::vector<TaskData> TaskManager::GetDailyTask(int curLevel) {
  if (Profile().IsDailyTaskOverTime()) Profile().RefreshDailyTask(RefreshDailyTask(curLevel));
  return Profile().GetDailyTaskData();
}

std::vector<TaskData> TaskManager::RefreshDailyTask(int curLevel) {
  OrderedMap<int, std::vector<TaskData>> byCondition;
  for (const TaskDefine& row : Tables().Task) {
    if (IsOffered(row, TaskTab::Daily, curLevel))
      byCondition[row.TaskCondition].push_back(NewTask(row));
  }
  // Each draw below uses up one condition, so with fewer than TaskDailyMaxNum of them the loop
  // would run out of keys. The day then gets an empty list.
  if (byCondition.size() < TaskDailyMaxNum) return {};

  std::vector<TaskData> drawn;
  while (drawn.size() < TaskDailyMaxNum) {
    // Picking the condition first and a row second keeps the day's tasks different in kind, and a
    // condition with ten rows has no more keys to be picked by than one with a single row.
    const int condition = Random::Pick(byCondition.keys());
    drawn.push_back(Random::Pick(byCondition.at(condition)));
    byCondition.erase(condition);
  }
  return drawn;
}

std::vector<TaskData> TaskManager::GetMainTask(int curLevel) {
  std::vector<TaskData> unlocked;
  for (const TaskDefine& row : Tables().Task) {
    if (IsOffered(row, TaskTab::Main, curLevel)) unlocked.push_back(NewTask(row));
  }
  // The list holds every unlocked task, as a fresh record in the running state, so telling new
  // ones from those already under way is left to the profile.
  Profile().RefreshMainTask(unlocked);
  return Profile().GetMainTaskData();
}

void TaskManager::UpdateTaskPrograss(TaskConditionType condition, int param1) {
  if (!IsOpenTask()) return;
  if (!loaded) Init(PlayerProxy::instance().maxlevel());
  UpdateTaskPrograss(Profile().GetDailyTaskData(), TaskTab::Daily, condition, param1);
  UpdateTaskPrograss(Profile().GetMainTaskData(), TaskTab::Main, condition, param1);
  Profile().SaveInfo();
}

void TaskManager::UpdateTaskPrograss(const std::vector<TaskData>& tasks, TaskTab taskType,
                                     TaskConditionType condition, int param1) {
  const int tab = static_cast<int>(taskType);
  for (TaskData task : tasks) {
    const auto row = Tables().GetTaskByID(task.TaskID);
    // Claimable and claimed tasks are passed over, so later reports neither change their count nor
    // repeat the tip.
    if (task.TaskState != TaskState::TaskPrograss || !row || ConditionOf(*row) != condition)
      continue;

    // `task` is a local copy; the new count reaches the profile only through the call below. At 8
    // of 10, a report of 5 stores 10 and goes on to make the task claimable.
    task.TaskPrograssNum =
        AddUpTo(task.TaskPrograssNum, ProgressOf(*row, param1), task.TaskConditionNum);
    Profile().UpdateTaskPrograss(task, tab);
    if (task.TaskPrograssNum < task.TaskConditionNum) continue;

    Profile().SetTaskState(task.TaskID, tab, TaskState::TaskCanFinish);
    TaskOverTipControl::Instance().AddTip(
        Format(Global::GetLanguage(TaskCompleteTextID), GetTaskConditionInfo(*row)));
  }
}

bool TaskManager::FinishTask(int taskID) {
  const auto row = Tables().GetTaskByID(taskID);
  // Leaves before anything is paid. The task's state is not checked here, so callers must pass
  // only claimable tasks, as TaskCellCtrl does with mCanGetReward.
  if (!row) return false;
  Profile().FinishTask(taskID, row->TaskType);
  Profile().AddTaskPoint(row->TaskPoint);
  Profile().SetDollars(AddUpTo(Profile().dollars(), row->TaskReward, INT_MAX), "TaskRewardEvent");
  EventBus::Broadcast(kRefreshTaskRedPoint);
  return true;
}

std::string TaskManager::GetTaskConditionInfo(const TaskDefine& data) {
  // The text's first slot takes the target, level or weapon, empty for conditions that name none,
  // and the second takes the amount.
  return Format(Global::GetLanguage(data.TaskContent),
                GetConditionParamStr(ConditionOf(data), data.ConditionParam1),
                data.ConditionParam2);
}

std::string TaskManager::GetConditionParamStr(TaskConditionType condition, int param1) {
  if (param1 < 1) return {};
  switch (condition) {
    case Kill:
    case HitHeart:
    case HitAnimalPart: {
      const auto target = Tables().GetTargetDataByID(param1);
      return target ? Global::GetLanguage(target->Describe) : "";
    }
    case PassLevel:
    case StarPassLevel:
    case CrownPassLevel:
      return ToString(param1);
    case WeaponLevelUp: {
      const auto weapon = Tables().GetWeaponByid(param1);
      return weapon ? weapon->name : "";
    }
    default:
      return {};
  }
}

int TaskManager::GetTaskAwardMaxPoint() {
  // Relies on the table's last row having the highest ExchangePoint.
  return Tables().TaskAward.empty() ? 0 : Tables().TaskAward.back().ExchangePoint;
}

void TaskManager::CaculateCount(int& CurCrownCount, int& CurStarCount) {
  for (const auto& [level, medal] : PlayerProxy::instance().GetLevelMedal()) {
    const ShootPhase phase = medal.phase();
    if (phase == ShootPhase::Copper) CurStarCount += 1;
    if (phase == ShootPhase::Silver) CurStarCount += 2;
    // A crown is worth three stars as well as itself: one Copper and one Crown medal add 4 stars
    // and 1 crown.
    if (phase == ShootPhase::Gold || phase == ShootPhase::Crown) CurStarCount += 3;
    if (phase == ShootPhase::Crown) ++CurCrownCount;
  }
}

int TaskComparer::Compare(const TaskData& a, const TaskData& b) {
  // Pairs compare by state first and points second, and the greater goes first. The panel's order
  // therefore rests on the numeric order of the TaskState values; of two running tasks, 20 points
  // come before 10.
  const auto rank = [](const TaskData& task) { return std::pair(task.TaskState, task.TaskPoint); };
  if (rank(a) == rank(b)) return 0;
  return rank(a) > rank(b) ? -1 : 1;
}

void TaskComparer::Sort(std::vector<TaskData>& tasks) {
  std::ranges::stable_sort(tasks, [](auto& a, auto& b) { return Compare(a, b) < 0; });
}
