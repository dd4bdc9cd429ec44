/*
 * Declares the task panel, its two tabs and the events that link them. The panel calls a tab
 * directly only to choose the first one; after that a tab reports its choice over the event bus,
 * and the panel shows the tasks for the tab type it receives.
 */
#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui.h"
#include "game/modes/tasks/task_manager.h"

class CurrencyAniCtrl;
class SubTabCtrl;
class TaskAwardCellCtrl;

// Closes the panel without asking for a level's entry panel.
inline constexpr EventName<> kCloseTaskPanel{"CloseTaskPanel"};
inline constexpr EventName<pellam::TaskAwardDefine, Vec3> kOpenTaskAward{"OpenTaskAward"};
// Carries the tab whose tasks the panel lists after the refresh.
inline constexpr EventName<TaskManager::TaskTab> kRefreshTask{"RefreshTask"};
inline constexpr EventName<TaskManager::TaskTab> kTaskChoiceTab{"TaskChoiceTab"};

// The daily and the main tasks, under the track of awards that their points earn
// ("UnPack/TaskPanel").
class TaskPanel : public Component {
 public:
  static void Describe(Type<TaskPanel>& type);

 private:
  void OnCreate() override;
  void Start() override;

  void ShowTaskList(TaskManager::TaskTab tabType);
  void RefreshTask(TaskManager::TaskTab tabType);
  void InitTaskAward();
  // The earned share of the highest award's points, from 0 to 1.
  float pointShare() const;
  void MoveAwardScroll();
  void OpenTaskAwardPanel(const pellam::TaskAwardDefine& award, Vec3 position);
  void OnCloseTaskPanel();
  void OnCloseTaskPanelPopLevelInfo();

  Ref<SceneObject> mTaskParent;
  Ref<Text> mCurSumPointNum;
  Ref<Text> mDollars;
  Ref<Slider> mPointSlider;
  Ref<Button> mBtnClose;
  Ref<Button> mBtnMask;
  Ref<SceneObject> mTaskAwardParent;
  Ref<ScrollArea> mScrollRect;
  // The daily tab, then the main tab.
  std::vector<Ref<SubTabCtrl>> mSubTabCtrls;
  Ref<SceneObject> mTips;
  Ref<Text> mTipsContent;
  Ref<CurrencyAniCtrl> currencyAniCtrl;

  // Kept in the order of the award table, so a cell's index is also its place along the track.
  std::vector<Ref<TaskAwardCellCtrl>> mTaskAwardCells;
};

// One of the task panel's two tabs. Choosing it sends "TaskChoiceTab".
class SubTabCtrl : public Component {
 public:
  static void Describe(Type<SubTabCtrl>& type);

  void ChoiceTab();

 private:
  void OnCreate() override;
  void Start() override { RefreshRedPoint(); }
  void RefreshRedPoint();
  void ShowChosen(bool chosen);

  TaskManager::TaskTab tabType = TaskManager::TaskTab::Daily;
  // Must include this tab itself, because ChoiceTab updates the marks only through this list.
  std::vector<Ref<SubTabCtrl>> mAllTabs;
  Ref<SceneObject> mChoice;
  Ref<SceneObject> mNormal;
  Ref<SceneObject> mRedPoint;
  bool mIsChoice = false;
};
