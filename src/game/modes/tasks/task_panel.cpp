/*
 * Fills the task panel and keeps it up to date, and switches its two tabs. A tab marks itself
 * chosen and broadcasts kTaskChoiceTab, and the panel answers by rebuilding the task list for that
 * tab. kRefreshTask brings the points, the bar, the award cells and the list up to date from the
 * profile. The award cells are built once in Start and afterwards only refreshed, while the task
 * rows are destroyed and created anew each time.
 */
#include "game/modes/tasks/task_panel.h"
#include "game/modes/tasks/task_manager.h"

#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/level_entry.h"
#include "game/modes/tasks/task_award_cell_ctrl.h"
#include "game/modes/tasks/task_cell_ctrl.h"
#include "game/rewards/box/reward_weapon_panel.h"
#include "game/rewards/widgets/currency_ani_ctrl.h"

REGISTER_COMPONENT(TaskPanel);
REGISTER_COMPONENT(SubTabCtrl);

using TaskTab = TaskManager::TaskTab;

namespace {

constexpr char TaskCellPrefabName[] = "UnPack/TaskCell";
constexpr char TaskAwardPrefabName[] = "UnPack/TaskAwardCell";
constexpr char TaskWeaponPath[] = "UnPack/ModelShowPanel_rt";
constexpr float TaskAwardCellSpace = 12;
constexpr int kAllDoneText = 80015;
// While the first unclaimed award is among this many at the start of the track, MoveAwardScroll
// leaves the scroll position alone.
constexpr int kAwardsInView = 3;
constexpr float kPointBarSeconds = 1;

}  // namespace

// Lists each field that the panel expects to find filled. mTaskAwardCells is left out because
// InitTaskAward fills it.
void TaskPanel::Describe(Type<TaskPanel>& type) {
  type.Field("mTaskParent", &TaskPanel::mTaskParent)
      .Field("mCurSumPointNum", &TaskPanel::mCurSumPointNum)
      .Field("mDollars", &TaskPanel::mDollars)
      .Field("mPointSlider", &TaskPanel::mPointSlider)
      .Field("mBtnClose", &TaskPanel::mBtnClose)
      .Field("mBtnMask", &TaskPanel::mBtnMask)
      .Field("mTaskAwardParent", &TaskPanel::mTaskAwardParent)
      .Field("mScrollRect", &TaskPanel::mScrollRect)
      .Field("mSubTabCtrls", &TaskPanel::mSubTabCtrls)
      .Field("mTips", &TaskPanel::mTips)
      .Field("mTipsContent", &TaskPanel::mTipsContent)
      .Field("currencyAniCtrl", &TaskPanel::currencyAniCtrl);
}

void TaskPanel::OnCreate() {
  // These handlers have to be in place before Start, because the tab chosen there reaches
  // ShowTaskList only through this event.
  EventBus::AddPermanent<TaskTab>(kTaskChoiceTab, Bind(&TaskPanel::ShowTaskList));
  EventBus::AddPermanent<TaskTab>(kRefreshTask, Bind(&TaskPanel::RefreshTask));
  EventBus::AddPermanent<pellam::TaskAwardDefine, Vec3>(kOpenTaskAward,
                                                        Bind(&TaskPanel::OpenTaskAwardPanel));
  EventBus::AddPermanent(kCloseTaskPanel, Bind(&TaskPanel::OnCloseTaskPanel));
  mBtnClose->onClick.Add(Bind(&TaskPanel::OnCloseTaskPanelPopLevelInfo));
  mBtnMask->onClick.Add(Bind(&TaskPanel::OnCloseTaskPanelPopLevelInfo));
}

void TaskPanel::Start() {
  // Yesterday's finished tasks must not decide the tab.
  TaskManager::Instance().Init(Orv::Data::PlayerProxy::instance().maxlevel());
  // The main tab opens when the daily tasks have nothing left to do or a main task has its red
  // point; otherwise the daily tab does.
  const bool onMain = Profile().IsDailyTaskAllDone() || Profile().IsMainTaskRedPoint();
  // This also fills the task list, by way of the broadcast in ChoiceTab.
  mSubTabCtrls.at(onMain ? 1 : 0)->ChoiceTab();
  InitTaskAward();
}

void TaskPanel::ShowTaskList(TaskTab tabType) {
  const int level = Orv::Data::PlayerProxy::instance().maxlevel();
  const bool daily = tabType == TaskTab::Daily;
  auto tasks = daily ? TaskManager::Instance().GetDailyTask(level)
                     : TaskManager::Instance().GetMainTask(level);
  TaskComparer::Sort(tasks);
  // The notice belongs to the daily tab alone, so switching to the main tab hides it even when all
  // daily tasks are done.
  mTips->SetActive(daily && Profile().IsDailyTaskAllDone());
  mTipsContent->SetText(Global::GetLanguage(kAllDoneText));
  mDollars->SetText(Global::CurrencyScaleConversion(Profile().dollars()));

  for (const Ref<SceneObject>& row : mTaskParent->children()) DestroyNow(row);
  for (const pellam::TaskData& task : tasks) {
    // A task whose ID has no table row is left out of the list.
    if (const auto row = Tables().GetTaskByID(task.TaskID)) {
      CreateObject<TaskCellCtrl>(TaskCellPrefabName, mTaskParent)->InitData(task, row);
    }
  }
  // Each rebuild puts the list back at its origin, so a tab never opens at the other tab's scroll
  // position.
  mTaskParent->SetAnchoredPosition({});
}

void TaskPanel::RefreshTask(TaskTab tabType) {
  mCurSumPointNum->SetNumber(Profile().GetTaskSumPoint());
  // A fill still running from an earlier refresh would pull the bar towards its old target, so it
  // is ended first.
  Tween::KillAllOf(mPointSlider->object());
  Tween::Fill(mPointSlider, pointShare(), kPointBarSeconds).Ease(Easing::OutCubic);
  // The cells are refreshed before MoveAwardScroll, which asks them which awards are claimed.
  for (const Ref<TaskAwardCellCtrl>& cell : mTaskAwardCells) cell->RefreshAwardState();
  MoveAwardScroll();
  ShowTaskList(tabType);
}

// Gives the filled part of the bar from 0 to 1: 30 points of 120 make 0.25, and points above the
// maximum stay at 1. A maximum of 0 gives an empty bar instead of a division by zero.
float TaskPanel::pointShare() const {
  const int mMaxPoint = TaskManager::GetTaskAwardMaxPoint();
  return mMaxPoint > 0 ? math::Clamp01(static_cast<float>(Profile().GetTaskSumPoint()) / mMaxPoint)
                       : 0;
}

void TaskPanel::InitTaskAward() {
  mCurSumPointNum->SetNumber(Profile().GetTaskSumPoint());
  mPointSlider->SetValue(pointShare());
  // Each award stands at the end of its stretch of the bar, so the rows rise in even steps.
  float length = 0;
  // Room beyond the end of the bar, for half of the last cell and one gap. With three cells 100
  // wide, the cells stand at 112, 224 and 336, the bar is 336 long and the overhang is 62.
  float overhang = 0;
  for (const pellam::TaskAwardDefine& award : Tables().TaskAward) {
    const auto cell = CreateObject<TaskAwardCellCtrl>(TaskAwardPrefabName, mTaskAwardParent);
    length += cell->object()->size().x + TaskAwardCellSpace;
    overhang = cell->object()->size().x / 2 + TaskAwardCellSpace;
    cell->object()->SetLocalPosition({length, 0, 0});
    cell->InitData(award, Profile().GetTaskAwardState(award.ID));
    mTaskAwardCells.push_back(cell);
  }
  mPointSlider->object()->SetSize({length, mPointSlider->object()->size().y});
  mScrollRect->content->SetSize(
      {mTaskAwardParent->anchoredPosition().x + length + overhang, mScrollRect->content->size().y});
  MoveAwardScroll();
}

// Scrolls to the first unclaimed award, counted from 1. With ten awards and five claimed, the
// place is 6 and the position 0.6. When all are claimed the search ends past the last cell, and
// the cap at the count gives 1. An empty track gives place 0, so the division is not reached.
void TaskPanel::MoveAwardScroll() {
  const auto open =
      std::ranges::find_if(mTaskAwardCells, [](const auto& cell) { return !cell->claimed(); });
  const float count = mTaskAwardCells.size();
  const float place = std::min<float>(open - mTaskAwardCells.begin() + 1, count);
  if (place > kAwardsInView) mScrollRect->SetHorizontalPosition(place / count);
}

// Gold plays the currency animation from the given position, and every other exchange type opens
// the weapon panel with the award's first parameter. No balance is changed in this method itself.
void TaskPanel::OpenTaskAwardPanel(const pellam::TaskAwardDefine& award, Vec3 position) {
  if (award.ExchangeType == static_cast<int>(TaskManager::TaskAwardExchangeType::Gold)) {
    currencyAniCtrl->PlayCurrencyAni(position);
  } else {
    CreateObject<RewardWeaponPanel>(TaskWeaponPath)->OnInitDirectWithTask(award.ExchangeParam1);
  }
}

void TaskPanel::OnCloseTaskPanel() {
  PlaySound("UI_BUTTON");
  Destroy(object());
}

// The close button and the mask come here and also ask for the next level's entry panel, while the
// kCloseTaskPanel event closes without it.
void TaskPanel::OnCloseTaskPanelPopLevelInfo() {
  LevelEntry::OpenPanelSoon(TaskCellCtrl::GetNextLevelID());
  OnCloseTaskPanel();
}

void SubTabCtrl::Describe(Type<SubTabCtrl>& type) {
  type.Field("tabType", &SubTabCtrl::tabType)
      .Field("mAllTabs", &SubTabCtrl::mAllTabs)
      .Field("mChoice", &SubTabCtrl::mChoice)
      .Field("mNormal", &SubTabCtrl::mNormal)
      .Field("mRedPoint", &SubTabCtrl::mRedPoint);
}

void SubTabCtrl::OnCreate() {
  EventBus::AddPermanent(kRefreshTaskRedPoint, Bind(&SubTabCtrl::RefreshRedPoint));
  GetComponent<Button>()->onClick.Add(Bind([this] {
    // A tap on the tab that is already chosen neither clicks nor rebuilds the list. The check sits
    // here and not in ChoiceTab, which the panel calls directly.
    if (mIsChoice) return;
    PlaySound("UI_BUTTON");
    ChoiceTab();
  }));
}

void SubTabCtrl::RefreshRedPoint() {
  mRedPoint->SetActive(tabType == TaskTab::Main ? Profile().IsMainTaskRedPoint()
                                                : Profile().IsDailyTaskRedPoint());
}

void SubTabCtrl::ChoiceTab() {
  // Chosen state is spread through mAllTabs, this tab included, so the list must hold both tabs
  // for the old one to be unmarked.
  for (const Ref<SubTabCtrl>& tab : mAllTabs) tab->ShowChosen(tab->tabType == tabType);
  EventBus::Broadcast(kTaskChoiceTab, tabType);
}

void SubTabCtrl::ShowChosen(bool chosen) {
  mIsChoice = chosen;
  mChoice->SetActive(chosen);
  mNormal->SetActive(!chosen);
}
