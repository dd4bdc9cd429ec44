/*
 * Runs the dungeon map screen. Build asks DungonManager for the map, creates a view for each cell
 * and starts the countdown, then presents a battle won since the last visit. Moves of the stand
 * arrive through the event bus or from that battle; the model changes at once and the views follow
 * when the flag lands. A boss box is paid only when the player opens it. cellList keeps the
 * drawing order while cellDict finds a view by cell id, and the two must be filled and cleared
 * together.
 */
#include "game/modes/dungeon/dungon_controller.h"

#include "engine/assets/resources.h"
#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/modes/dungeon/dungon_cell_controller.h"
#include "game/modes/dungeon/dungon_map_widgets.h"
#include "game/modes/dungeon/dungon_own_weapon_item_ctrl.h"
#include "game/rewards/ui_fly_currency.h"
#include "game/weapons/talent_controller.h"

REGISTER_COMPONENT(DungonController);

using State = DungonCell::State;
using Reward = Global::DungonRewardType;
using Tab = UIBookMarkPanel::UIBtnType;

namespace {

constexpr char kScreenPath[] = "Prefabs/UI/DungonCanvas";
constexpr char kAwardCardPath[] = "Prefabs/UI/DungonBossAwardItem";
constexpr int kHelpText = 30001;
constexpr int kCompleteText = 30005;
constexpr int kCountdownText = 45001;
// The opening writes the full-width colon; each second's tick falls back on a plain one.
constexpr char kCountdownFormat[] = "Expirte Time：{0}";
constexpr char kTickFormat[] = "Expirte Time:{0}";
constexpr float kCardsGoneSeconds = 0.5f;
constexpr float kCompletionDelay = 1;

}  // namespace

void DungonController::Describe(Type<DungonController>& type) {
  using Self = DungonController;
  type.Field("flyCanvas", &Self::flyCanvas)
      .Field("flyGold", &Self::flyGold)
      .Field("flyPoint", &Self::flyPoint)
      .Field("passLvPanel", &Self::passLvPanel)
      .Field("closePassLevelBtn", &Self::closePassLevelBtn)
      .Field("completeText", &Self::completeText)
      .Field("tips", &Self::tips)
      .Field("openTipsBtn", &Self::openTipsBtn)
      .Field("closeTipsBtn", &Self::closeTipsBtn)
      .Field("closeTipsMask", &Self::closeTipsMask)
      .Field("dungonTips", &Self::dungonTips)
      .Field("backBtn", &Self::backBtn)
      .Field("btnTalent", &Self::btnTalent)
      .Field("expiredTime", &Self::expiredTime)
      .Field("cellPrefab", &Self::cellPrefab)
      .Field("cellParent", &Self::cellParent)
      .Field("cloudTrans", &Self::cloudTrans)
      .Field("gunParent", &Self::gunParent)
      .Field("gunContent", &Self::gunContent)
      .Field("btnGun", &Self::btnGun)
      .Field("btnWeaponClose", &Self::btnWeaponClose)
      .Field("btnLeft", &Self::btnLeft)
      .Field("btnRight", &Self::btnRight)
      .Field("boxCanvas", &Self::boxCanvas)
      .Field("openAwardBoxBtn", &Self::openAwardBoxBtn)
      .Field("closeAwardBoxBtn", &Self::closeAwardBoxBtn)
      .Field("awardParent", &Self::awardParent)
      .Field("boxIcon_close", &Self::boxIcon_close)
      .Field("boxIcon_open", &Self::boxIcon_open)
      .Field("textGolds", &Self::textGolds)
      .Field("textTalentPoint", &Self::textTalentPoint)
      .Field("scrollSpeed", &Self::scrollSpeed)
      .Field("dragSpeed", &Self::dragSpeed)
      .Field("limitOffset", &Self::limitOffset)
      .Method("RefreshAllUI", &Self::RefreshAllUI)
      .Method("OnPressOpenBoxBtn", &Self::OnPressOpenBoxBtn)
      .Method("OnPressCloseBoxBtn", &Self::OnPressCloseBoxBtn)
      .Method("OnClickLeftBtn", &Self::OnClickLeftBtn)
      .Method("OnClickRightBtn", &Self::OnClickRightBtn)
      .Method("OnClickBtnGun", &Self::OnClickBtnGun)
      .Method("AddOwnGun", &Self::AddOwnGun)
      .Method("ClearAllGun", &Self::ClearAllGun)
      .Method("OnClickBtnTalent", &Self::OnClickBtnTalent)
      .Method("OpenTips", &Self::OpenTips)
      .Method("QuitToMain", &Self::QuitToMain);
}

Ref<SceneObject> DungonController::Open() {
  // Looking up the template first gives the caller null when the screen does not exist.
  return Resources::Template(kScreenPath) ? CreateObject(kScreenPath) : nullptr;
}

int DungonController::GetCostPoint() {
  const auto band = TalentDraw::NextBand();
  // With no further band the cost is 0, a price that a balance of 0 already meets, so Update then
  // shows the talent button straight away.
  return band ? band->cost : 0;
}

void DungonController::OnCreate() {
  backBtn->onClick.Add(Bind(&DungonController::OnPressBackBtn));
  closePassLevelBtn->onClick.Add(Bind(&DungonController::QuitToMain));
  btnTalent->onClick.Add(Bind(&DungonController::OnClickBtnTalent));
  openTipsBtn->onClick.Add(Bind(&DungonController::OpenTips));
  closeTipsBtn->onClick.Add(Bind(&DungonController::CloseTips));
  closeTipsMask->onClick.Add(Bind(&DungonController::CloseTips));
  btnGun->onClick.Add(Bind(&DungonController::OnClickBtnGun));
  btnWeaponClose->onClick.Add(Bind(&DungonController::OnClickCloseWeapon));
  btnLeft->onClick.Add(Bind(&DungonController::OnClickLeftBtn));
  btnRight->onClick.Add(Bind(&DungonController::OnClickRightBtn));
  openAwardBoxBtn->onClick.Add(Bind(&DungonController::OnPressOpenBoxBtn));
  closeAwardBoxBtn->onClick.Add(Bind(&DungonController::OnPressCloseBoxBtn));
  gunContent->SetActive(false);
  btnWeaponClose->object()->SetActive(false);
  flyCanvas->SetActive(false);
  btnTalent->object()->SetActive(false);
  EventBus::AddPermanent<int, int>(kRefreshDungonCell,
                                   Bind(&DungonController::OnRefreshDungonCell));
  EventBus::AddPermanent(kRefreshDungonOwnBullets, Bind(&DungonController::ResetOwnGunBullets));
  EventBus::AddPermanent<int>(kAddDungonOwnGun, Bind(&DungonController::AddOwnGun));
  EventBus::AddPermanent(kShowWeaponContent, Bind(&DungonController::ShowWeaponContent));
  mCostPoint = GetCostPoint();
  cloudTransheight = cloudTrans->size().y;
}

void DungonController::Start() { Build(); }

void DungonController::OnDestroy() {
  // Both delayed calls work on this screen's widgets, so they must not outlive it.
  cor1.Kill();
  cor2.Kill();
}

void DungonController::Build() {
  boxCanvas->SetActive(false);
  tips->SetActive(false);
  passLvPanel->SetActive(false);
  dungonTips->SetText(Global::GetLanguage(kHelpText));
  completeText->SetText(Global::GetLanguage(kCompleteText));
  ShowBalances();

  // Decided once, before the map is built, because the same answer picks the countdown, the kind
  // of build and whether the won battle still has a cell to present.
  const bool refresh = DungonManager::IsPeriodOver();
  mLeftTime = refresh ? DungonManager::DungonRefreshTime : DungonManager::LeftTime();
  DungonManager& dungeon = DungonManager::Instance();
  dungeon.BuildDungon(refresh ? 1 : 0);
  // A beaten map gets no cells, guns or countdown.
  if (dungeon.IsPassFinalBoss()) return ShowCompletion();

  standInfoID = Profile().GetDungonStandInfoID();
  ShowOwnGun();
  BuildCells();
  ShowCountdown(mLeftTime, kCountdownFormat);
  CaculateStandIndexPos();

  // An id below 1 means no battle is waiting. This step stays last because it needs the views and
  // standInfoID set up above.
  const int won = Profile().GetLastDungonLevelCellInfoID();
  if (won >= 1) ReturnFromLevel(won, refresh);
}

void DungonController::ShowBalances() {
  textGolds->RefreshCurrency(Profile().dollars());
  textTalentPoint->RefreshCurrency(Profile().GetTalentPoint());
}

void DungonController::ShowCompletion() {
  passLvPanel->SetActive(true);
  // Zero stops the clock in Update, so the finished map is not rebuilt by a countdown running out.
  mLeftTime = 0;
  expiredTime->SetText("");
  // No countdown runs on a beaten map, so its frame goes too.
  if (const Ref<SceneObject> frame = expiredTime->object()->parent()) frame->SetActive(false);
}

void DungonController::ShowCountdown(int seconds, std::string_view format) {
  // Restarts the one-second wait in Update, so the next tick is measured from the moment this text
  // was shown.
  mLastDelta = Time::real();
  expiredTime->SetText(Format(Global::GetLanguage(kCountdownText, format),
                              pellam::Utils::ParseTimeSeconds(seconds, true)));
}

void DungonController::BuildCells() {
  const DungonManager& dungeon = DungonManager::Instance();
  cellParent->SetSize({cellParent->size().x, static_cast<float>(dungeon.bgHeight)});
  for (const auto& [index, cell] : dungeon.GetDungonDict()) {
    const auto view = Instantiate(cellPrefab, cellParent)->GetComponent<DungonCellController>();
    view->object()->SetName(Format("Cell{0}", index));
    view->object()->SetLocalScale(1.0f);
    view->object()->SetActive(true);
    view->InitData(cell);
    cellList.push_back(view);
    cellDict.insert_or_assign(index, view);
  }
  // A lower cell is drawn last, over the higher ones behind it.
  const int count = static_cast<int>(cellList.size());
  // With three cells the first gets sibling index 2, the second 1 and the last 0.
  for (int k = 0; k < count; ++k) cellList[k]->Resort(count - 1 - k);
}

void DungonController::ClearCells() {
  for (const Ref<DungonCellController>& view : cellList) {
    // A broken cell leaves cellDict at once but stays in cellList after destroying itself, hence
    // the test. DestroyNow removes the old views before RefreshAllUI builds new ones under the
    // same parent in the same call.
    if (view) DestroyNow(view->object());
  }
  cellList.clear();
  cellDict.clear();
}

Ref<DungonCellController> DungonController::ViewOf(int index) const {
  return cellDict.ValueOr(index, nullptr);
}

// A period that ended during the battle has taken the cell with it: there is nothing to present.
void DungonController::ReturnFromLevel(int cellIndex, bool periodEnded) {
  // Cleared before anything else, so a win is presented once, even when its period is over.
  Profile().SetLastDungonLevelCellInfoID(0);
  if (periodEnded) return;
  DungonManager& dungeon = DungonManager::Instance();
  // The level and the view are looked up before the cell is finished and the stand moved, while
  // the map is still as the battle left it.
  const int levelID = dungeon.GetLevelIDByInfoID(cellIndex);
  const Ref<DungonCellController> view = ViewOf(cellIndex);
  DungonManager::FinishBattleLevelCell(cellIndex);
  OnRefreshDungonCell(cellIndex, standInfoID);
  bossAward = dungeon.GenerateBossAward(cellIndex);
  // A boss award waits in its box until the player answers; other wins fly from the cell to the
  // counters.
  if (bossAward) return OpenBoxCanvas();
  if (view) FlyAward(DungonManager::ParseLevelAward(levelID), view);
}

void DungonController::OnRefreshDungonCell(int gotoCellInfoID, int preStandInfoID) {
  // The model and the save move at once; only the views wait for the flag.
  const DungonManager::Move move =
      DungonManager::Instance().MoveStand(preStandInfoID, gotoCellInfoID);
  standInfoID = Profile().GetDungonStandInfoID();
  const Ref<DungonCellController> from = ViewOf(preStandInfoID);
  const Ref<DungonCellController> to = ViewOf(gotoCellInfoID);
  // Without both views there is no slide to show, so the refresh that normally follows it runs
  // immediately.
  if (!from || !to) return OnFlagArrived(gotoCellInfoID, preStandInfoID, move);
  // Clears the target's own marks before the flag of the cell being left slides onto it.
  to->HideCellInfo();
  from->StandFlagMove(to->GetStandFlagPos(),
                      Bind(&DungonController::OnFlagArrived, gotoCellInfoID, preStandInfoID, move));
}

void DungonController::OnFlagArrived(int gotoCellInfoID, int preStandInfoID,
                                     DungonManager::Move move) {
  const DungonManager& dungeon = DungonManager::Instance();
  // The two ends are refreshed first, which returns the borrowed flag to its own cell. Broken
  // cells come next and leave cellDict, so the last loop cannot refresh a view that is already
  // melting, even if its id were listed there too.
  for (const int index : {preStandInfoID, gotoCellInfoID}) {
    if (const auto view = ViewOf(index)) view->RefreshCell(dungeon.GetCell(index));
  }
  for (const int index : move.broken) {
    if (const auto view = ViewOf(index)) view->BrokenCell();
    cellDict.erase(index);
  }
  for (const std::vector<int>* changed : {&move.linked, &move.revealed}) {
    for (const int index : *changed) {
      if (const auto view = ViewOf(index)) view->RefreshCell(dungeon.GetCell(index));
    }
  }
}

void DungonController::FlyAward(const std::vector<DungonLevelAward>& awards,
                                const Ref<DungonCellController>& view) {
  view->flyCanvas->SetActive(true);
  for (const DungonLevelAward& award : awards) {
    // Only gold and talent points with an awardID of 0 fly; other awards are passed over here.
    if (award.awardID != 0) continue;
    if (award.awardType == static_cast<int>(Reward::Gold)) {
      const int balance = Profile().dollars();
      // The balance already includes the award, so the counter is first set back: with 500 owned
      // and 120 won it shows 380, then counts up to 500 when the icons land.
      FlyTo(view->flyGold, textGolds, balance - award.awardCount, balance);
    }
    if (award.awardType == static_cast<int>(Reward::TalentPoint)) {
      const int balance = Profile().GetTalentPoint();
      FlyTo(view->flyPoint, textTalentPoint, balance - award.awardCount, balance);
    }
  }
}

void DungonController::FlyTo(const Ref<FlyingIcons>& fly, const Ref<UICurrencyTextChange>& counter,
                             std::optional<int> from, int to) {
  // Without a start value the counter keeps the number it is showing and counts on from there.
  if (from) counter->RefreshCurrency(*from);
  // The icons land later, when the counter may be gone, so it is tested again on arrival. With no
  // icons to fly, the same step runs at once.
  const Action<> arrive = Bind([counter, to] {
    if (counter) counter->RefreshCurrencyWithAnim(to);
  });
  if (!fly) return arrive();
  fly->FlyCurrency(counter->icon()->position(), arrive);
}

void DungonController::OpenBoxCanvas() {
  bossAwardList.clear();
  boxCanvas->SetActive(true);
  boxIcon_close->SetActive(true);
  boxIcon_open->SetActive(false);
  openAwardBoxBtn->SetInteractable(true);
  if (!bossAwardPrefab) bossAwardPrefab = Resources::Template(kAwardCardPath);
  // Cards are only a display: without their prefab the box stays on screen and still pays when
  // opened.
  if (!bossAwardPrefab || !bossAward) return;
  const BossAward award = *bossAward;
  AddAwardCard(Detached(
      [](BossAward won, Ref<DungonBossAwardItemCtrl> card) { card->InitPointData(won.talentNum); },
      award));
  AddAwardCard(Detached(
      [](BossAward won, Ref<DungonBossAwardItemCtrl> card) { card->InitGoldData(won.gold); },
      award));
  if (award.weaponFragmentID > 0) {
    // Taken now, before the box is paid, so that the card can start from the count owned so far
    // and add the won fragments to it.
    const int before = Profile().GetFragmentCounts(award.weaponFragmentID);
    AddAwardCard(Detached(
        [](BossAward won, int had, Ref<DungonBossAwardItemCtrl> card) {
          card->InitWeaponData(won.weaponFragmentID, had, won.weaponFragmentCount);
        },
        award, before));
  }
  if (award.equipFragmentID > 0) {
    const int before = Profile().GetEquipmentFragments(award.equipFragmentID);
    AddAwardCard(Detached(
        [](BossAward won, int had, Ref<DungonBossAwardItemCtrl> card) {
          card->InitFragmentData(won.equipFragmentID, had, won.equipFragmentCount);
        },
        award, before));
  }
}

void DungonController::AddAwardCard(Action<Ref<DungonBossAwardItemCtrl>> fill) {
  const auto card =
      Instantiate(bossAwardPrefab, awardParent)->GetComponent<DungonBossAwardItemCtrl>();
  // An instance without the component is not filled or listed, but it remains under awardParent
  // and is removed with the other cards.
  if (!card) return;
  fill(card);
  bossAwardList.push_back(card);
}

void DungonController::OnPressOpenBoxBtn() {
  PlaySound("UI_BUTTON");
  openAwardBoxBtn->SetInteractable(false);
  if (!bossAward) return;
  // Taking the award out of bossAward ensures it is paid once: another press finds it empty, and
  // so does the close button, which then has nothing left to forfeit.
  const BossAward award = *std::exchange(bossAward, std::nullopt);
  pellam::Player& profile = Profile();
  // The award is credited before the cards fade, so leaving the screen during the animation does
  // not lose it.
  profile.Change([&award](pellam::Player& player) {
    player.ChangeDollars(award.gold, "dungon open box");
    player.ChangeTalentPoint(award.talentNum);
  });
  if (DungonManager::AddWeaponFragment(award.weaponFragmentID, award.weaponFragmentCount))
    AddOwnGun(award.weaponFragmentID);
  if (award.equipFragmentID > 0)
    profile.AddEquipmentFragments(award.equipFragmentID, award.equipFragmentCount);
  boxIcon_close->SetActive(false);
  boxIcon_open->SetActive(true);
  for (const auto& card : bossAwardList) {
    if (card) card->DisapearEffect();
  }
  // The half second lets the cards play their exit before AfterBoxCards destroys them.
  cor1 = Tween::DelayedCall(object(), kCardsGoneSeconds, Bind(&DungonController::AfterBoxCards));
}

void DungonController::AfterBoxCards() {
  for (const Ref<SceneObject>& card : awardParent->children()) Destroy(card);
  bossAwardList.clear();
  boxCanvas->SetActive(false);
  openAwardBoxBtn->SetInteractable(false);
  CaculateStandIndexPos();
  flyCanvas->SetActive(true);
  FlyTo(flyGold, textGolds, std::nullopt, Profile().dollars());
  FlyTo(flyPoint, textTalentPoint, std::nullopt, Profile().GetTalentPoint());
  // If this box came from the final boss, the completion panel waits one more second, leaving the
  // flying icons time to be seen.
  if (!DungonManager::Instance().IsPassFinalBoss()) return;
  cor2 = Tween::DelayedCall(object(), kCompletionDelay, Bind([this] {
                              flyCanvas->SetActive(false);
                              ShowCompletion();
                            }));
}

void DungonController::OnPressCloseBoxBtn() {
  PlaySound("UI_BUTTON");
  for (const Ref<SceneObject>& card : awardParent->children()) Destroy(card);
  bossAwardList.clear();
  boxCanvas->SetActive(false);
  openAwardBoxBtn->SetInteractable(true);
  // The box is forfeit.
  bossAward.reset();
}

void DungonController::Update() {
  // The button is only ever switched on here, so spending points later does not hide it again.
  // mCostPoint is the price read when the screen was created.
  if (!btnTalent->object()->activeSelf() && Profile().GetTalentPoint() >= mCostPoint)
    btnTalent->object()->SetActive(true);
  UpdateDrag();
  UpdateStrip();
  // Dragging and the gun strip are updated above this return, so they keep working between ticks
  // and on a beaten map.
  if (mLeftTime <= 0 || Time::real() - mLastDelta < 1) return;
  --mLeftTime;
  ShowCountdown(mLeftTime, kTickFormat);
  // At 1 the tick shows 0 and then rebuilds the map; RefreshAllUI sets a full period again, so
  // this happens once per period.
  if (mLeftTime < 1) RefreshAllUI();
}

void DungonController::RefreshAllUI() {
  DungonManager& dungeon = DungonManager::Instance();
  // The model comes first, since the stand, the guns and the cells are read from it. The old views
  // must be cleared before BuildCells, which appends to cellList.
  dungeon.BuildDungon(1);
  standInfoID = Profile().GetDungonStandInfoID();
  ClearAllGun();
  ShowOwnGun();
  ClearCells();
  BuildCells();
  mLeftTime = DungonManager::DungonRefreshTime;
  ShowCountdown(mLeftTime, kCountdownFormat);
  CaculateStandIndexPos();
  // An award on screen stays until the player answers its box.
  if (!boxCanvas->activeSelf()) bossAward.reset();
}

void DungonController::OpenTips() {
  PlaySound("UI_BUTTON");
  tips->SetActive(true);
}

void DungonController::CloseTips() {
  PlaySound("UI_BUTTON");
  tips->SetActive(false);
}

void DungonController::OnPressBackBtn() { LeaveFor(static_cast<int>(Tab::BtnTargetPractice)); }

void DungonController::QuitToMain() { LeaveFor(static_cast<int>(Tab::BtnTargetPractice)); }

void DungonController::OnClickBtnTalent() { LeaveFor(static_cast<int>(Tab::BtnTalent)); }

void DungonController::LeaveFor(int tab) {
  PlaySound("UI_BUTTON");
  // The level map opens at the player's own level, not at the dungeon's last battle.
  Global::SetCurrLevel(0);
  const auto bar = CreateObject<UIBookMarkPanel>("Prefabs/UI/UIBookMarkPanel");
  bar->OnInit();
  // Target practice is left to the fallback below, which opens it when the bar has no selection
  // yet. The same fallback catches another tab that could not be opened, so the player does not
  // land on an empty bar.
  if (static_cast<Tab>(tab) != Tab::BtnTargetPractice) bar->OnInitByType(static_cast<Tab>(tab));
  // Also when the talent screen is not there to open.
  if (!bar->hasSelection()) bar->OnClickBtnTargetPractice();
  Destroy(object());
}
