/*
 * Decides what the hub around the level map shows and where its buttons lead. OnEnable works out
 * which buttons the player's highest level and test group allow, and Start connects the clicks.
 * Handlers that open a full screen go through LeaveFor, which gives up the lobby root and its tab
 * bar for the new screen. The task and rating handlers open their panels without closing the
 * lobby.
 */
#include "game/lobby/hub/game_bg_view.h"
#include "game/lobby/entry/enter_view_panel_for_use_item.h"

#include "engine/messaging/event_bus.h"
#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/dialogs/to_evaluate.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/hub/stab_close.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/tasks/task_manager.h"
#include "game/rewards/offers/ad_get_gold_panel.h"
#include "game/rewards/offers/ad_reward_panel.h"
#include "game/services/backend/pyx.h"
#include "game/services/contrast_test.h"
#include "game/services/pyx_ext.h"

using pellam::ContrastTest;
using pellam::PyxExt;

namespace {

constexpr char kEnterClip[] = "EnterMapViewAni";
constexpr float kEnterSpeed = 0.7f;
constexpr int kGiftBagLevel = 8;
constexpr int kLotteryLevel = 15;

int MaxLevel() { return Orv::Data::PlayerProxy::instance().maxlevel(); }

// True once in an installation's life.
bool FirstTime(std::string_view key) {
  // The first call writes the key, so callers must test their other conditions before this one. A
  // call made too early would use up the single true answer.
  if (Prefs::Has(key)) return false;
  Prefs::SetInt(key, 1);
  return true;
}

// Answers the wanted state even when the button is missing, so conditions chained on the result
// depend on the rules and not on the template.
bool Show(const Ref<Button>& button, bool shown) {
  if (button) button->object()->SetActive(shown);
  return shown;
}

}  // namespace

REGISTER_COMPONENT(GameBGView);

void GameBGView::Describe(Type<GameBGView>& type) {
  using Self = GameBGView;
  type.Field("bgImg", &Self::bgImg)
      .Field("winBg", &Self::winBg)
      .Field("loseBg", &Self::loseBg)
      .Field("dollarTxt", &Self::dollarTxt)
      .Field("talentPointTxt", &Self::talentPointTxt)
      .Field("ani", &Self::ani)
      .Field("btnInPurchase", &Self::btnInPurchase)
      .Field("btnDungon", &Self::btnDungon)
      .Field("btnAdReward", &Self::btnAdReward)
      .Field("btnAdGold", &Self::btnAdGold)
      .Field("btnLottery", &Self::btnLottery)
      .Field("btnTask", &Self::btnTask)
      .Field("BtnEvaluate", &Self::BtnEvaluate)
      .Field("m_btnWeapon", &Self::m_btnWeapon)
      .Field("taskRedPoint", &Self::taskRedPoint)
      .Field("goGuide", &Self::goGuide)
      .Field("gameView", &Self::gameView);
}

void GameBGView::OnCreate() {
  EventBus::AddPermanent(kRefreshTaskRedPoint, Bind(&GameBGView::RefreshTaskRedPoint));
}

// The choices that depend on progress are made here and not in Start, so that they are made anew
// when the hub is enabled again after a battle.
void GameBGView::OnEnable() {
  Refresh();
  const int level = MaxLevel();
  const bool upgrades = ContrastTest::IsWeaponLevelUp();
  // The gift bag needs the group without weapon upgrades and the gold button below needs the group
  // with them, so the two never show together.
  Show(btnInPurchase, !upgrades && level >= kGiftBagLevel && !pellam::Pyx::IsChinese() &&
                          !Prefs::Has("REWARD_GIFT3"));
  Show(btnAdReward, UIManager::IsOpenAdRewardFun());
  Show(btnAdGold, upgrades && level >= UIBookMarkPanel::ADGold_OPEN_LEVEL);
  Show(btnTask, TaskManager::IsOpenTask());
  RefreshTaskRedPoint();
  // The order matters: FirstTime runs only once the button is shown, so the guide stays unspent
  // until the dungeon really opens.
  if (Show(btnDungon,
           level >= UIBookMarkPanel::DUNGEON_OPEN_LEVEL && ContrastTest::AddDungeonExpedition()) &&
      FirstTime("DUNGON_MODEL_UNLOCK")) {
    goGuide->SetActive(true);
  }
  // At level 14 the button is hidden and the key untouched. At 15, in the right group, the button
  // shows and the unlock is reported once.
  if (Show(btnLottery, level >= kLotteryLevel && ContrastTest::AddLottery10()) &&
      FirstTime("LOTTERY_UNLOCK"))
    PyxExt::OnLottery10Unlock();
}

void GameBGView::Start() {
  Show(m_btnWeapon, ContrastTest::IsNoStab());
  // A level of -1 hides the button, and GameView::OnCreate moves the settings on that same value.
  Show(BtnEvaluate, Global::assessmentLevel() >= 0);
  if (ContrastTest::IsNoStab()) talentPointTxt->object()->parent()->SetActive(false);

  // Only these two buttons are tested. The others are used directly, so a template must supply
  // them although Show would tolerate a gap.
  if (m_btnWeapon) m_btnWeapon->onClick.Add(OnClickWeapon);
  if (btnAdGold) btnAdGold->onClick.Add(Bind(&GameBGView::OnClickBtnADGold));
  btnAdReward->onClick.Add(Bind(&GameBGView::EnterAdReward));
  btnInPurchase->onClick.Add(Bind(&GameBGView::OnClickGiftBag));
  btnDungon->onClick.Add(Bind(&GameBGView::OnClickBtnDungon));
  btnLottery->onClick.Add(Bind(&GameBGView::OnClickBtnLottery));
  BtnEvaluate->onClick.Add(OnClickBtnEvaluate);
  btnTask->onClick.Add(OnClickBtnTask);
  // Other ways back to the map start the entry clip themselves, for example GameView::ReturnToMap.
  if (Global::preScene == SceneName::SplashScene) PlayAni();
}

void GameBGView::Refresh() {
  dollarTxt->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
  talentPointTxt->SetNumber(Profile().GetTalentPoint());
}

void GameBGView::PlayAni() {
  // At 0.7 of normal speed, a clip of 0.7 seconds takes one second.
  ani->SetSpeed(kEnterClip, kEnterSpeed);
  ani->Play(kEnterClip);
}

void GameBGView::showWinOrLoseBg(const Orv::Data::PlayerShootParam& result) {
  // Any outcome other than Win gets the losing picture.
  bgImg->SetSprite(result.winLose == Orv::Data::WinOrLose::Win ? winBg : loseBg);
  bgImg->SetEnabled(true);
}

void GameBGView::RefreshTaskRedPoint() {
  if (TaskManager::IsOpenTask())
    taskRedPoint->SetActive(Profile().IsDailyTaskRedPoint() || Profile().IsMainTaskRedPoint());
}

Ref<SceneObject> GameBGView::LeaveFor(std::string_view path) {
  UIManager::CancelCurrCoroutine();
  // Tested before anything is destroyed, since a missing template would otherwise leave the player
  // with no screen at all. Callers rely on the empty answer to skip their own follow-up steps.
  if (!Resources::Template(path)) return {};
  // First, so that the new screen's counters show the whole balance.
  UIManager::HandleTempCurrency();
  // The bar is an object of its own and would outlive the root, so it is closed separately. A root
  // without a bar skips this.
  if (gameView->uiBookMarkPanel) Destroy(gameView->uiBookMarkPanel->object());
  Destroy(gameView->object());
  return CreateObject(path);
}

void GameBGView::OnClickWeapon() {
  // StabClose exists only in the group without a tab bar, so elsewhere a press does nothing.
  if (StabClose::single)
    StabClose::single->OnClickWeapon(Global::WeaponType::Riflt,
                                     WeaponLarge_DataInjection::SwitchType::Equipment, 0);
}

void GameBGView::OnClickGiftBag() {
  PlaySound("UI_BUTTON");
  if (LeaveFor("UnPack/AdBlockPanel")) Global::SetCurrLevel(0);
}

void GameBGView::EnterAdReward() {
  PlaySound("UI_BUTTON");
  EventBus::Broadcast(kCloseRollUI);
  const Ref<SceneObject> screen = LeaveFor("UnPack/AdRewardPanel");
  if (!screen) return;
  screen->GetComponent<AdRewardPanel>()->OnShow(-1);
  Global::SetCurrLevel(0);
}

void GameBGView::OnClickBtnDungon() {
  if (LeaveFor("Prefabs/UI/DungonCanvas")) Global::SetCurrLevel(0);
}

void GameBGView::OnClickBtnLottery() {
  PlaySound("UI_BUTTON");
  if (!LeaveFor("Prefabs/UI/LotteryPanel")) return;
  Global::SetCurrLevel(0);
  PyxExt::OnEnterLottery10(MaxLevel());
}

void GameBGView::OnClickBtnADGold() {
  if (const Ref<SceneObject> screen = LeaveFor("Prefabs/UI/AdGetGoldPanel")) {
    screen->GetComponent<AdGetGoldPanel>()->goldBaseNumber =
        math::ToInt(UIManager::GetLuckyDrawDollars());
  }
}

void GameBGView::OnClickBtnTask() {
  UIManager::CancelCurrCoroutine();
  PlaySound("UI_BUTTON");
  // The report and the clearing of the guide flag wait for the panel to open, so a missing
  // template leaves the guide pending.
  if (!OpenIfPresent("UnPack/TaskPanel")) return;
  PyxExt::TaskOnEnter(MaxLevel());
  Profile().SetGuid(static_cast<int>(Global::GuidType::Task), false);
}

void GameBGView::OnClickBtnEvaluate() {
  UIManager::CancelCurrCoroutine();
  PlaySound("UI_BUTTON");
  // Asks about the level after the highest one: 20 gives 21, unless MaxLevel is lower and caps it.
  // The report below gets the uncapped highest level itself.
  ToEvaluate::Open()->level = std::min(MaxLevel() + 1, Global::MaxLevel);
  PyxExt::LogClickBtnReview(MaxLevel());
}
