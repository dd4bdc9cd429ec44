/*
 * Shows one task's progress and handles its two buttons. InitData picks the visible button from
 * the task's state; the enter button maps the task's condition to a level or to the arsenal, and
 * the finish button claims the reward through TaskManager. The cell never closes or redraws the
 * panel itself but broadcasts an event for it.
 */
#include "game/modes/tasks/task_cell_ctrl.h"
#include "game/modes/tasks/task_panel.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/hub/stab_close.h"
#include "game/modes/tasks/task_manager.h"
#include "game/services/pyx_ext.h"

REGISTER_COMPONENT(TaskCellCtrl);

using TaskTab = TaskManager::TaskTab;

namespace {

constexpr int kPointsGainedText = 80014;
constexpr int kLevelLockedText = 80024;

int HighestLevel() { return Orv::Data::PlayerProxy::instance().maxlevel(); }

}  // namespace

void TaskCellCtrl::Describe(Type<TaskCellCtrl>& type) {
  type.Field("mTaskPoint", &TaskCellCtrl::mTaskPoint)
      .Field("mTaskContent", &TaskCellCtrl::mTaskContent)
      .Field("mTaskPrograss", &TaskCellCtrl::mTaskPrograss)
      .Field("mPrograssSlider", &TaskCellCtrl::mPrograssSlider)
      .Field("mBtnTaskEnter", &TaskCellCtrl::mBtnTaskEnter)
      .Field("mBtnTaskFinish", &TaskCellCtrl::mBtnTaskFinish)
      .Field("mTaskDone", &TaskCellCtrl::mTaskDone)
      .Field("mGoldIcon", &TaskCellCtrl::mGoldIcon)
      .Field("mGoldNum", &TaskCellCtrl::mGoldNum)
      .Field("mOk", &TaskCellCtrl::mOk);
}

int TaskCellCtrl::GetNextLevelID() { return std::min(HighestLevel() + 1, Global::MaxLevel); }

int TaskCellCtrl::LookupLevelID(int animalID) {
  const int next = GetNextLevelID();
  int latestOpen = 0;
  int firstLocked = 0;
  // The rows may come in any order, as both results are kept as a running maximum or minimum. With
  // 7 as the highest level won, next is 8: an animal in levels 3, 6 and 12 gives 6, one in 12 and
  // 15 gives 12. A locked level counts only below MaxLevel.
  for (const pellam::LevelDefine& level : Tables().Level) {
    if (std::ranges::count(level.assignBeast, animalID) == 0) continue;
    if (level.ID <= next) {
      latestOpen = std::max(latestOpen, level.ID);
    } else if (level.ID < Global::MaxLevel && (firstLocked == 0 || level.ID < firstLocked)) {
      firstLocked = level.ID;
    }
  }
  return latestOpen > 0 ? latestOpen : firstLocked;
}

void TaskCellCtrl::OnCreate() {
  mBtnTaskEnter->onClick.Add(Bind(&TaskCellCtrl::OnTaskEnter));
  mBtnTaskFinish->onClick.Add(Bind(&TaskCellCtrl::OnTaskFinish));
}

void TaskCellCtrl::InitData(const pellam::TaskData& td, Row<pellam::TaskDefine> data) {
  using enum pellam::TaskState;
  mData = std::move(data);
  mCanGetReward = td.TaskState == TaskCanFinish;
  mTaskContent->SetText(TaskManager::GetTaskConditionInfo(*mData));
  mTaskPoint->SetNumber(td.TaskPoint);
  mTaskPrograss->SetText(Format("{0}/{1}", td.TaskPrograssNum, td.TaskConditionNum));
  // A claimable task shows a full bar whatever its numbers say. Otherwise 3 of 5 gives 0.6, and
  // the floor of 1 avoids dividing by a zero target.
  mPrograssSlider->SetValue(mCanGetReward ? 1
                                          : static_cast<float>(td.TaskPrograssNum) /
                                                std::max(td.TaskConditionNum, 1));

  const bool daily = mData->TaskType == static_cast<int>(TaskTab::Daily);
  mGoldIcon->SetActive(daily);
  mGoldNum->object()->SetActive(daily);
  mGoldNum->SetNumber(mData->TaskReward);
  mOk->SetActive(!daily);
  mTaskDone->SetActive(td.TaskState == TaskDone);
  mBtnTaskEnter->object()->SetActive(td.TaskState == TaskPrograss);
  mBtnTaskFinish->object()->SetActive(mCanGetReward);
}

void TaskCellCtrl::OnTaskEnter() {
  using enum TaskManager::TaskConditionType;
  PlaySound("UI_BUTTON");
  // Sent before the destination is known, so it also goes out when the level turns out to be
  // locked or no level has the animal.
  pellam::PyxExt::TaskOnQuickJump(mData->ID);
  switch (static_cast<TaskManager::TaskConditionType>(mData->TaskCondition)) {
    case Kill:
    case HitHeart:
    case KillWithBullet:
    case HitAnimalPart:
      // 0 means that no level has the animal: the click then does nothing more and the panel stays
      // open. A locked level is passed on, and GotoLevel answers it with a tip.
      if (const int level = LookupLevelID(mData->ConditionParam1)) GotoLevel(level);
      return;
    case HitHoney:
    case PassLevel:
    case StarPassLevel:
    case CrownPassLevel:
      return GotoLevel(mData->ConditionParam1);
    case WeaponLevelUp:
      return GotoArsenal(mData->ConditionParam1);
    case UseGoldNum:
    case OwnWeaponNum:
      return GotoArsenal(0);
    case GetGoldNum:
    case StarNum:
    case CrownNum:
    case WatchRollerAD:
    case CostBullet:
    case KillAnyone:
    case HitAnyoneHeart:
    case PassAnyLevel:
      return GotoLevel(GetNextLevelID());
  }
}

void TaskCellCtrl::ClosePanel() {
  // Keeps a second click from starting another jump while the panel goes away.
  mBtnTaskEnter->SetInteractable(false);
  EventBus::Broadcast(kCloseTaskPanel);
}

void TaskCellCtrl::GotoLevel(int levelID) {
  // The level right after the highest one won is playable: with 7 won, 8 opens and 9 only shows
  // the tip. Testing this before ClosePanel leaves the panel up for a locked level.
  if (levelID > HighestLevel() + 1) {
    return AlertTips::ShowTips(Format(Global::GetLanguage(kLevelLockedText), levelID));
  }
  ClosePanel();
  if (StabClose::single) StabClose::single->OnClickMain();
  LevelEntry::OpenPanelSoon(levelID);
}

void TaskCellCtrl::GotoArsenal(int weaponID) {
  using enum WeaponLarge_DataInjection::SwitchType;
  ClosePanel();
  if (StabClose::single) {
    // A weaponID of 0 stands for no particular weapon and opens the Equipment view instead of
    // Assign.
    StabClose::single->OnClickWeapon(Global::WeaponType::Riflt, weaponID > 0 ? Assign : Equipment,
                                     weaponID);
  }
}

void TaskCellCtrl::OnTaskFinish() {
  // Clears the flag as it reads it, so a double click claims once; only InitData can set it again.
  if (!std::exchange(mCanGetReward, false)) return;
  const auto tab = static_cast<TaskTab>(mData->TaskType);
  AlertTips::ShowTips(Format(Global::GetLanguage(kPointsGainedText), mData->TaskPoint));
  PlaySound("UI_LEVELUP");
  pellam::PyxExt::TaskGetReward(mData->ID, mData->TaskType,
                                tab == TaskTab::Main ? HighestLevel() : 0);
  // An unknown task pays nothing, so the list needs no refresh.
  if (TaskManager::Instance().FinishTask(mData->ID)) EventBus::Broadcast(kRefreshTask, tab);
}
