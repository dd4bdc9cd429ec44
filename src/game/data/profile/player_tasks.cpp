/*
 * Tracks daily and main tasks, the points they earn and the state of the award boxes. Both task
 * kinds share one entry type and the same helpers, and a task type number picks the map. Daily
 * tasks are replaced as a set and stamped with the day, while main tasks are only added to, so
 * their progress survives a refresh. Several methods change an entry without saving it, which
 * their own comments point out.
 */
#include <algorithm>

#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/util/utils.h"

namespace pellam {

namespace {

using TaskEntries = data::Entries<data::PlayerInfo::TaskEntry>;

// Type 0 selects the daily tasks and every other number the main ones. The pointer leads into info
// itself, so edits through it change the save message.
TaskEntries* TasksOfType(data::PlayerInfo& info, int taskType) {
  return taskType == 0 ? info.mutable_taskdailydict() : info.mutable_taskmaindict();
}

TaskState StateOf(const data::PlayerInfo::TaskEntry& entry) {
  return static_cast<TaskState>(entry.value().taskstate());
}

// StateOf serves as the projection, so count compares the state of each entry rather than the
// entry.
int CountInState(const TaskEntries& entries, TaskState state) {
  return static_cast<int>(std::ranges::count(entries, state, StateOf));
}

std::vector<TaskData> CopyOf(const TaskEntries& entries) {
  std::vector<TaskData> tasks;
  for (const auto& entry : entries) {
    const data::TaskData& task = entry.value();
    tasks.push_back({task.taskid(), StateOf(entry), task.taskprograssnum(), task.taskpoint(),
                     task.taskconditionnum()});
  }
  return tasks;
}

// Adds the tasks whose ids are not stored yet and leaves existing ones alone, progress included.
// If the input repeats an id, the first occurrence wins.
void AddMissing(TaskEntries* entries, const std::vector<TaskData>& tasks) {
  for (const TaskData& task : tasks) {
    if (FindEntry(*entries, task.TaskID)) continue;
    data::TaskData& stored = *EntryFor(entries, task.TaskID).mutable_value();
    stored.set_taskid(task.TaskID);
    stored.set_taskstate(static_cast<int>(task.TaskState));
    stored.set_taskprograssnum(task.TaskPrograssNum);
    stored.set_taskpoint(task.TaskPoint);
    stored.set_taskconditionnum(task.TaskConditionNum);
  }
}

}  // namespace

int Player::GetTaskSumPoint() const { return _info->tasksumpoint(); }

// Zero and negative amounts are ignored without a save. The return value is the total afterwards,
// not the points added.
int Player::AddTaskPoint(int points) {
  if (points > 0) {
    _info->set_tasksumpoint(data::Sum(GetTaskSumPoint(), points));
    SaveInfo();
  }
  return GetTaskSumPoint();
}

std::vector<TaskData> Player::GetDailyTaskData() const { return CopyOf(_info->taskdailydict()); }

std::vector<TaskData> Player::GetMainTaskData() const { return CopyOf(_info->taskmaindict()); }

void Player::RefreshDailyTask(const std::vector<TaskData>& tasks) {
  // Clearing first makes AddMissing store each task afresh, so a task drawn two days running
  // starts over.
  _info->clear_taskdailydict();
  AddMissing(_info->mutable_taskdailydict(), tasks);
  // The day stamp is what IsDailyTaskOverTime compares with, so it has to change together with the
  // set.
  _info->set_taskdailyrefreshtime(Utils::timestampDay());
  SaveInfo();
}

void Player::RefreshMainTask(const std::vector<TaskData>& tasks) {
  AddMissing(_info->mutable_taskmaindict(), tasks);
  SaveInfo();
}

// Copies only the progress number and does not judge completion. A task that is not stored is
// ignored, and SaveInfo is not called here.
void Player::UpdateTaskPrograss(const TaskData& task, int taskType) {
  if (auto* entry = FindEntry(*TasksOfType(*_info, taskType), task.TaskID)) {
    entry->mutable_value()->set_taskprograssnum(task.TaskPrograssNum);
  }
}

// Changes the stored state without calling SaveInfo, unlike FinishTask.
void Player::SetTaskState(int taskID, int taskType, TaskState state) {
  if (auto* entry = FindEntry(*TasksOfType(*_info, taskType), taskID)) {
    entry->mutable_value()->set_taskstate(static_cast<int>(state));
  }
}

// Marks the task done and fills up its progress, so 3 of 5 becomes 5 of 5. A task without an entry
// gets one. The returned total does not include this task's points, which are added separately
// through AddTaskPoint.
int Player::FinishTask(int taskID, int taskType) {
  data::TaskData& task = *EntryFor(TasksOfType(*_info, taskType), taskID).mutable_value();
  task.set_taskid(taskID);
  task.set_taskprograssnum(task.taskconditionnum());
  task.set_taskstate(static_cast<int>(TaskState::TaskDone));
  SaveInfo();
  return GetTaskSumPoint();
}

bool Player::IsDailyTaskOverTime() const {
  const int drawnOn = _info->taskdailyrefreshtime();
  // A stamp of 0 means no set was drawn yet. Otherwise the day must be later: a set from day 100
  // is over on day 101, but not on day 100, nor on 99 if the clock went back.
  return drawnOn == 0 || Utils::timestampDay() > drawnOn;
}

bool Player::IsDailyTaskAllDone() const {
  const TaskEntries& daily = _info->taskdailydict();
  // An empty set would match with 0 == 0, so it is ruled out first.
  return !daily.empty() && CountInState(daily, TaskState::TaskDone) == daily.size();
}

bool Player::IsMainTaskDone(int taskID) const {
  const auto* entry = FindEntry(_info->taskmaindict(), taskID);
  return entry && StateOf(*entry) == TaskState::TaskDone;
}

bool Player::IsDailyTaskRedPoint() const {
  // Counts tasks that are ready to be finished; those already done no longer raise the red point.
  return CountInState(_info->taskdailydict(), TaskState::TaskCanFinish) > 0;
}

bool Player::IsMainTaskRedPoint() const {
  return CountInState(_info->taskmaindict(), TaskState::TaskCanFinish) > 0;
}

// Not const, because the first query for a box stores state 0 and saves it.
int Player::GetTaskAwardState(int boxID) {
  if (!FindEntry(_info->taskawarddict(), boxID)) UpdateTaskAwardState(boxID, 0);
  return ValueOf(_info->taskawarddict(), boxID);
}

void Player::UpdateTaskAwardState(int boxID, int state) {
  SetValue(_info->mutable_taskawarddict(), boxID, state);
  SaveInfo();
}

}  // namespace pellam
