/*
 * Builds a level's battle screen, wires it to the shooter and the mediator, and takes it down
 * again. StartLoad prepares the managers and calls LoadScene, which loads camera, field and
 * targets, begins or prepares the first round and registers the callbacks; loadUI fills the
 * widgets after that. Start then adds the guide, the button handlers and the panel kit, provided
 * that loading got as far as RegisterUI. The mediator has to be set before StartLoad, since the
 * player, the clock and the waves are all read through it.
 */
#include "game/battle/view/shoot_view.h"

#include "engine/messaging/event_bus.h"
#include "game/app/input/drag_processor.h"
#include "game/app/kit/object_pool.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/app/sound/sound_manager.h"
#include "game/app/tasks/rig_async_task.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/hud/count_down_start.h"
#include "game/battle/hud/game_count_down.h"
#include "game/battle/hud/level_key_info.h"
#include "game/battle/hud/magazine_clip_controller.h"
#include "game/battle/hud/mate_skill_contrl.h"
#include "game/battle/hud/pause_ctrl.h"
#include "game/battle/hud/score_info.h"
#include "game/battle/hud/target_state_contrl_ui.h"
#include "game/battle/hud/touch_tips_manager.h"
#include "game/battle/hud/ui_progress_tip.h"
#include "game/battle/hud/ui_shoot_result.h"
#include "game/battle/items/reward_info_contrl.h"
#include "game/battle/overhead/fight_floating_word_contrl.h"
#include "game/battle/overhead/floating_items.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/battle/view/battle_panels.h"
#include "game/battle/wind/wind_indicator.h"
#include "game/battle/wind/wind_manager.h"
#include "game/creatures/birds/level_flock_controller.h"
#include "game/lobby/guide/ui_guide_panel.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/rewards/resurrection_panel.h"
#include "game/rewards/ui_fly_currency.h"
#include "game/services/contrast_test.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/flight/arrow_manager.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/field/field_manager.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

namespace {

constexpr int kWindDraws = 50;
// hasCrown is true from this level up to Global::MaxLevel, both included.
constexpr int kFirstCrownLevel = 4;
constexpr int kStageText = 50001;

}  // namespace

REGISTER_COMPONENT(ShootView);

// Binds each template field by its name as a string, so a name here has to change together with
// the template's. Members made during the battle, such as scoreView and guidePanel, are not listed
// because the code fills them itself.
void ShootView::Describe(Type<ShootView>& type) {
  type.Extends<BaseShootView>()
      .Field("countDown", &ShootView::countDown)
      .Field("countDownstart", &ShootView::countDownstart)
      .Field("floatingWordContrl", &ShootView::floatingWordContrl)
      .Field("rewardCtrl", &ShootView::rewardCtrl)
      .Field("pauseCtrl", &ShootView::pauseCtrl)
      .Field("pauseMgr", &ShootView::pauseMgr)
      .Field("levelKeyInfo", &ShootView::levelKeyInfo)
      .Field("mResurrectPanel", &ShootView::mResurrectPanel)
      .Field("ringUI", &ShootView::ringUI)
      .Field("windUI", &ShootView::windUI)
      .Field("tipsMgr", &ShootView::tipsMgr)
      .Field("targetStateContrlUI", &ShootView::targetStateContrlUI)
      .Field("clipController", &ShootView::clipController)
      .Field("goHand", &ShootView::goHand)
      .Field("gobuff", &ShootView::gobuff)
      .Field("waveCount_cn", &ShootView::waveCount_cn)
      .Field("waveCount_en", &ShootView::waveCount_en)
      .Field("waveText_cn", &ShootView::waveText_cn)
      .Field("waveText_en", &ShootView::waveText_en)
      .Field("rectTop", &ShootView::rectTop)
      .Field("btn_weapon", &ShootView::btn_weapon)
      .Field("TargetScoreStar", &ShootView::TargetScoreStar)
      .Field("boxTrans", &ShootView::boxTrans)
      .Field("cancelTips", &ShootView::cancelTips)
      .Field("cancleAndroid", &ShootView::cancleAndroid)
      .Field("m_ScreenFragmentation", &ShootView::m_ScreenFragmentation)
      .Field("points", &ShootView::points)
      .Field("totalBullet", &ShootView::totalBullet)
      .Field("mateSkillContrl", &ShootView::mateSkillContrl)
      .Field("uiProgressTip", &ShootView::uiProgressTip)
      .Field("flyCurrency", &ShootView::flyCurrency)
      .Field("flyDest", &ShootView::flyDest)
      .Field("heartPos", &ShootView::heartPos)
      .Field("gunAttributeInfo", &ShootView::gunAttributeInfo)
      .Field("useItemListTran", &ShootView::useItemListTran)
      .Field("textStage", &ShootView::textStage)
      .Field("bulletCount", &ShootView::bulletCount)
      .Field("btnMateSkillInfo", &ShootView::btnMateSkillInfo)
      .Field("itemEffect", &ShootView::itemEffect);
}

PlayerInfo& ShootView::player() const { return *mMediator->CurPlayer; }

bool ShootView::isTimed() const { return mMediator->isTimed(); }

// A MaxRound of 0 means that the level has no waves.
bool ShootView::hasWaves() const { return mMediator->MaxRound > 0; }

void ShootView::OnCreate() {
  EventBus::AddPermanent<float>(kCancelSlowDown, Bind(&ShootView::CancelSlowDown));
  if (itemEffect) itemEffect->SetAlpha(0);
  if (useItemListTran) useItemListTran->SetActive(false);
  if (gunAttributeInfo) gunAttributeInfo->SetActive(false);
  // Takes over the choice left in GameView and puts it back to true in one step. A false therefore
  // holds for one battle, and the next has wind again unless the flag is cleared anew.
  IsOpenWindScrene = std::exchange(GameView::IsOpenWindEnter, true);
  // goCancel() goes through btnCancel, so it is filled before loading starts.
  btnCancel = cancleAndroid;
}

// The order matters: LoadScene uses the managers made here and calls the stored sceneDone, and
// loadUI needs the weaponType read from the level row.
void ShootView::StartLoad(Action<> finished, Row<pellam::ChallengeDataDefine> challengeCfg,
                          Row<pellam::FieldDataDefine> fieldCfg,
                          Row<pellam::FieldShapeDataDefine> fieldShapeCfg) {
  proChallengData = challengeCfg;
  sceneDone = std::move(finished);
  fieldMgr = MakeOwned<FieldManager>();
  WindManager::Instance().Init(kWindDraws);
  targetMgr = TargetManager::Instance(mMediator);
  // The flock is added to this object as a component, so it must exist before CreateFlock runs.
  transTarget = SceneObject::Create("TargetGroup");

  const auto level = Tables().GetLevelByID(challengeCfg->ID);
  weaponType = static_cast<Global::WeaponType>(level->fittedWeapon);
  const Ref<LevelFlockController> flock = CreateFlock(*level, *fieldShapeCfg);
  LoadScene("BG/" + ToLower(fieldShapeCfg->ResourceName), fieldCfg, fieldShapeCfg);
  // Announced once LoadScene has returned, although the flock was made before it. A level without
  // birds sends no event.
  if (flock) EventBus::Broadcast(LevelFlockController::kReadyEvent, flock);
  loadUI(challengeCfg);
  PrventMultipleCall::reset();
}

Ref<LevelFlockController> ShootView::CreateFlock(const pellam::LevelDefine& level,
                                                 const pellam::FieldShapeDataDefine& shape) {
  // The null result tells StartLoad that there is nothing to announce.
  if (level.birdCount < 1) return {};
  const auto flock = transTarget->AddComponent<LevelFlockController>();
  // The level's own flock wins over the field shape's: with 3 in the level and 7 in the shape the
  // row is 3, and with 0 in the level it is 7.
  const auto row =
      Tables().GetBirdFlockByID(level.birdFlockID != 0 ? level.birdFlockID : shape.birdFlockID);
  // With no row, or a row without a fly area, the component stays uninitialised but is still
  // returned and announced.
  if (row && !row->BirdFlyArea.empty()) flock->InitFlock(*row, level.birdCount);
  return flock;
}

void ShootView::LoadScene(const std::string& sceneFileName, Row<pellam::FieldDataDefine> fieldCfg,
                          Row<pellam::FieldShapeDataDefine> fieldShapeCfg) {
  windUI->OnInit();
  // RegisterUI, Start and ForceQuitWork all use this reference, so it has to be found first.
  shooter = mTransShooter->GetComponent<Shooter>();
  shooter->adjustCamera(sceneFileName, fieldCfg);
  shooter->camTrack->CameraTrackFinished = trackCameraEvent;
  fieldMgr->Load(fieldCfg, fieldShapeCfg, GameType::TargetPractice);
  // Takes mField from the field manager, so the field has to be loaded before the targets.
  targetMgr->load(fieldCfg->RoundFactorGroupID, fieldMgr->mField,
                  static_cast<ShadowType>(fieldShapeCfg->ShaowType));
  // SetPlayer goes through the main-thread queue, and StartWhenVisible begins only when SetPlayer
  // calls back. Code below must not count on the shooter having its player yet.
  Orv::Util::RigAsyncTask::QueueOnMainThread(BindWeak([this, fieldShapeCfg] {
    shooter->SetPlayer(GameType::TargetPractice, mMediator->CurPlayer, fieldMgr, this,
                       fieldShapeCfg, BindWeak([this] { StartTask(StartWhenVisible()); }));
  }));

  sceneDone();
  // Levels with waves or a clock only get prepared here; the others start their round at once.
  // loadUI has not been called yet, so this first RoundStart can't rely on the scoreView, hasCrown
  // or current level that loadUI sets.
  hasWaves() || isTimed() ? PrepareWaitingRound() : RoundStart();
  RegisterUI();
  BattleDataSource::Instance().targetManager = targetMgr;
}

// The props stand from the beginning; the real targets wait for the wave or the clock.
void ShootView::PrepareWaitingRound() {
  for (const Ref<TargetObject>& target : targetMgr->GetRoundTargets(player().curRound)) {
    if (!target->isRealTarget) target->Activate();
  }
  if (UIManager::isNewCrownSettle) targetMgr->ActiveCoadjutress(0);
  // A timed level without waves ends here, and its target counter is left as it was.
  if (!hasWaves()) return;
  targetStateContrlUI->object()->SetActive(true);
  targetStateContrlUI->SetTargetCount(targetMgr, player().curRound);
}

void ShootView::loadUI(Row<pellam::ChallengeDataDefine> challengeCfg) {
  const int id = challengeCfg->ID;
  const std::vector<int>& thresholds = challengeCfg->Condition;
  clipController->OnInit(challengeCfg, weaponType, mMediator->CurPlayer);
  // With kFirstCrownLevel at 4, level 3 has no crown and level 4 does.
  hasCrown = id >= kFirstCrownLevel && id <= Global::MaxLevel;
  // loadUI leaves scoreView unset on a timed level, so check it before use.
  if (!isTimed()) {
    scoreView = TargetScoreStar->Child(0)->GetComponent<ScoreInfo>();
    // Condition must hold at least three thresholds. The third goes in twice, first and again in
    // its own place: {10, 20, 30} is passed as 30, 10, 20, 30.
    scoreView->Init(thresholds.at(2), thresholds[0], thresholds[1], thresholds[2], id, hasCrown);
  }
  if (textStage)
    textStage->SetText(Format("{0} {1}", Global::GetLanguage(kStageText, "Stage"), id));
  Global::SetCurrLevel(id);
}

void ShootView::RegisterUI() {
  // Besides serving the mediator, this callback is the mark by which Start knows that loading
  // reached this point.
  mMediator->doQuitWork = BindWeak(&ShootView::ForceQuitWork);
  tipsMgr->doQuitWork = pauseMgr->BindWeak(&PauseManager::QuitGame);
  shooter->OnTouchStart = tipsMgr->BindWeak(&TouchTipsManager::tryShowTips);
  shooter->OnAimStatusChanged.Add(BindWeak(&ShootView::OnShooterAimStatusChanged));
}

// doQuitWork is empty until RegisterUI sets it at the end of LoadScene, so the test covers the
// shooter and everything else used below.
void ShootView::Start() {
  // A battle whose loading failed has no shooter, and is about to be left.
  if (!mMediator || !mMediator->doQuitWork) return;
  CreatGuidePanel(false, {});
  shooter->OnStatusChanged.Add(BindWeak(&ShootView::ShopDisableRiflt));
  shooter->OnStatusChanged.Add(BindWeak(&ShootView::CancelBtnContrlRifle));
  if (!DungonManager::IsDungon) SetWeaponSysEnable();
  if (isTimed()) SetCountDown(0);
  UIManager::HandleTempCurrency();
  UIManager::Gains().UIGetItems.clear();
  // The button is optional in the template. Without it AddGameMate is not called at all, and when
  // that answers false the button gets no click handler.
  if (btnMateSkillInfo && pellam::ContrastTest::AddGameMate()) {
    btnMateSkillInfo->onClick.Add([] { EventBus::Broadcast(kShowSkillInfo); });
  }
  // The kit's root and pool are created before the panels are opened. Count is passed whatever the
  // level's row says, so both panels open from here.
  CreatePanelKit();
  BattlePanels::Open(Global::Enum_ConstraintType::Count);
}

void ShootView::CreatePanelKit() {
  const Ref<SceneObject> root = SceneObject::Create("UIMainController");
  root->AddComponent<Canvas>();
  // Kept as a member so that the whole kit can be faded or hidden through its root.
  canvasGroup = root->AddComponent<CanvasGroup>();
  root->AddComponent<UIMainController>();
  SceneObject::Create("ObjectPool")->AddComponent<Tarsk::ObjectPool>();
}

// If ExecuteGuideAni answers false, no panel is made and the callback is dropped without being
// called, so a caller can't wait on it alone.
void ShootView::CreatGuidePanel(bool isInitWords, Action<> callback) {
  const int level = proChallengData->ID;
  if (!UIManager::ExecuteGuideAni(level)) return;
  // The former panel goes first, so the view holds one guide at a time.
  if (guidePanel) Destroy(guidePanel->object());
  guidePanel = CreateObject<UIGuidePanel>("UnPack/Guide", object());
  // The first argument is 2 for isInitWords, whatever the level. Otherwise level 1 gives 1 and any
  // other level gives 3, so the call in Start never gives 2.
  guidePanel->OnInit(isInitWords ? 2 : level == 1 ? 1 : 3, this, std::move(callback));
}

// Stops what could still act on the battle while it is being left: clock, hints, input, sounds and
// arrows. It answers true in every case.
bool ShootView::ForceQuitWork() {
  timerEnable = false;
  tipsMgr->interrupt();
  shooter->input->Clear();
  // Undoes the registration made in RegisterUI, so that a late change of aim no longer reaches
  // this view.
  shooter->OnAimStatusChanged.RemoveAllOf(this);
  Orv::Sound::SoundManager::Instance().StopAll();
  // Not every shooter has an arrow manager.
  if (shooter->arrowManager) shooter->arrowManager->SafeClearAll();
  return true;
}

void ShootView::OnDestroy() {
  BaseShootView::OnDestroy();
  // A tween left running could call back into the destroyed view. A new delayed call kept as a
  // member belongs in this list too.
  for (const Tween& pending : {m_ani, m_ctrlDelayCall, ltdAniStart, ltdDungonSettle})
    pending.Kill();
  ObjectPool::GetInstance().OnClear();
  BattleStage::Current().ForgetMuzzleEffects();
}
