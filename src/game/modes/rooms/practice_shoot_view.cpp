/*
 * Runs a battle that goes from room to room: it loads the field, wires up the shooter, targets and
 * events, and then drives the flow from a per-frame check. Loading ends in TakeAim, which hands
 * over the controls after a short delay. When the last wave of a room is down, an event sets
 * mIsMatching; the frame check waits for flying bullets, then either ends the match or refills the
 * clip, opens the door, walks the player out and brings up the next room, which ends in TakeAim
 * again. The flags mIsMatching, mChangingRoom and mLeavingRoom keep a step from starting twice.
 */
#include "game/modes/rooms/practice_shoot_view.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/input/drag_processor.h"
#include "game/app/input/input_helper.h"
#include "game/app/sound/sound_loader.h"
#include "game/app/sound/sound_manager.h"
#include "game/app/tasks/rig_async_task.h"
#include "game/app/util/kiln_utils.h"
#include "game/battle/crosshair/crosshairs_monitor.h"
#include "game/battle/flow/shoot.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/overhead/floating_items.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/monsters/enemy_controller.h"
#include "game/creatures/rooms/base_room_info.h"
#include "game/creatures/rooms/battle_room_door_ctrl.h"
#include "game/creatures/rooms/battle_room_manager.h"
#include "game/data/attributes/attribute_data.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/rooms/pause_panel_manager.h"
#include "game/modes/rooms/room_hud.h"
#include "game/services/contrast_test.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/effects/arrow_effect_manager.h"
#include "game/shooting/flight/arrow_manager.h"
#include "game/shooting/shooter/shoot_status.h"
#include "game/targets/field/field_manager.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_controller.h"
#include "game/targets/special/obstacles.h"

namespace {

constexpr char kSightPath[] = "Body/Aim/Sight";
constexpr char kScopeName[] = "cross_center";
constexpr Vec3 kScopeAhead{0, 0, 2};
constexpr float kSoundDelay = 0.1f;
constexpr float kAimDelay = 0.6f;
constexpr float kMaskSeconds = 1;
constexpr float kFadeInSeconds = 0.6f;
constexpr float kRoundChangeSeconds = 5;

}  // namespace

REGISTER_COMPONENT(PracticeShootView);

void PracticeShootView::Describe(Type<PracticeShootView>& type) {
  using Self = PracticeShootView;
  type.Extends<BaseShootView>()
      .Field("crosshair", &Self::crosshair)
      .Field("remainBullets", &Self::remainBullets)
      .Field("awardManager", &Self::awardManager)
      .Field("canShakeCamera", &Self::canShakeCamera)
      .Field("timer", &Self::timer)
      .Field("attackedAni", &Self::attackedAni)
      .Field("btn_Pause", &Self::btn_Pause)
      .Field("btn_changeMagazine", &Self::btn_changeMagazine)
      .Field("mainAnimation", &Self::mainAnimation)
      .Field("mask", &Self::mask)
      .Field("magazineClipImg", &Self::magazineClipImg)
      .Field("clipAnimation", &Self::clipAnimation)
      .Field("levelBg", &Self::levelBg)
      .Field("bossComeAni", &Self::bossComeAni)
      .Field("levelText", &Self::levelText)
      .Field("btn_fire", &Self::btn_fire)
      .Field("playHp", &Self::playHp)
      .Field("headShotCtrl", &Self::headShotCtrl)
      .Field("pawPrint", &Self::pawPrint)
      .Field("playerHitSound", &Self::playerHitSound)
      .Field("playerDeadSound", &Self::playerDeadSound)
      .Field("playerWinSound", &Self::playerWinSound)
      .Field("enterAwardRoomSound", &Self::enterAwardRoomSound)
      .Field("playerWalkSound", &Self::playerWalkSound)
      .Field("bossComeSound", &Self::bossComeSound)
      .Field("mChangeRoundTime", &Self::mChangeRoundTime)
      .Method("OnClickPause", &Self::OnClickPause)
      .Method("OnChangeMagazine", &Self::OnChangeMagazine)
      .Method("OnFireBtnPress", &Self::OnFireBtnPress);
}

// Neither pointer is checked here, so callers must know that the mediator and its current player
// exist. Update tests both before it goes further.
PlayerInfo& PracticeShootView::player() const { return *mMediator->CurPlayer; }

bool PracticeShootView::TouchButtonFire() {
  return pellam::ContrastTest::touchBtnShoot || pellam::ContrastTest::hengTouchBtnShoot;
}

void PracticeShootView::PlayLater(const std::string& sound) {
  if (sound.empty()) return;
  Tween::DelayedCall(this, kSoundDelay,
                     Detached([](const std::string& name) { PlaySound(name); }, sound));
}

void PracticeShootView::OnCreate() {
  if (levelBg) levelBg->SetActive(false);
  if (btn_changeMagazine) btn_changeMagazine->object()->SetName(btnName);
  if (btn_Pause) btn_Pause->onClick.Add(Bind(&PracticeShootView::OnClickPause));
  if (btn_changeMagazine)
    btn_changeMagazine->onClick.Add(Bind(&PracticeShootView::OnChangeMagazine));
  if (pawPrint) pawPrint->SetActive(false);
  // The fire button is for the groups that fire by a button; the others fire where they aim.
  if (btn_fire) {
    btn_fire->object()->SetActive(TouchButtonFire());
    btn_fire->onClick.Add(Bind(&PracticeShootView::OnFireBtnPress));
  }
}

// The order matters: the managers must exist before LoadScene loads the field and targets into
// them, the rooms must be built before HideLaterRooms reads their list, and `finished` is kept in
// sceneDone because LoadScene is what calls it.
void PracticeShootView::StartLoad(Action<> finished, Row<pellam::ChallengeDataDefine> challengeCfg,
                                  Row<pellam::FieldDataDefine> fieldCfg,
                                  Row<pellam::FieldShapeDataDefine> fieldShapeCfg) {
  proChallengData = challengeCfg;
  fieldMgr = MakeOwned<FieldManager>();
  targetMgr = TargetManager::Instance(mMediator);
  sceneDone = std::move(finished);
  transTarget = SceneObject::Create("TargetGroup");
  BattleRoomManager::Instance().BuildRooms(challengeCfg->ID);
  ArmWithRowPower();
  LoadScene("BG/" + ToLower(fieldShapeCfg->ResourceName), fieldCfg, fieldShapeCfg);
  loadUI(challengeCfg);
  PrventMultipleCall::reset();
}

// The gun's upgrades add to the power of its row, which it has even without any.
void PracticeShootView::ArmWithRowPower() {
  pellam::WeaponAttributeData& attributes = pellam::WeaponAttributeData::instance();
  const int weaponID = player().weapon()->id;
  // A power above zero is left alone. Power 0 with a row attack of 25 becomes 25, while power 40
  // stays 40.
  if (attributes.GetWeaponAttributeValue(weaponID, pellam::AttributeType::kPower) > 0) return;
  attributes.SetWeaponAttributeValue(weaponID, pellam::AttributeType::kPower,
                                     player().weapon()->attack);
}

// Brings the battle up with the controls off. The shooter is fetched first, because the crosshair,
// the camera track and the aim handler are all attached to it, and the field is loaded before the
// targets, which are given fieldMgr->mField. TakeAim later gives the controls back; the closing
// TransitionFx calls it at once, since only a fade to black takes time.
void PracticeShootView::LoadScene(const std::string& sceneFileName,
                                  Row<pellam::FieldDataDefine> fieldCfg,
                                  Row<pellam::FieldShapeDataDefine> fieldShapeCfg) {
  const std::string name = KilnUtils::findAssetName(sceneFileName, '@').value_or(sceneFileName);
  shooter = mTransShooter->GetComponent<Shooter>();
  SetCrossHair();
  shooter->SetPos(name, fieldCfg);
  shooter->camTrack->CameraTrackFinished = trackCameraEvent;
  fieldMgr->Load(fieldCfg, fieldShapeCfg, GameType::ActualCombat);
  targetMgr->load(fieldCfg->RoundFactorGroupID, fieldMgr->mField,
                  static_cast<ShadowType>(fieldShapeCfg->ShaowType));
  // This is queued rather than called, so the lines below must not count on the shooter having its
  // player yet.
  Orv::Util::RigAsyncTask::QueueOnMainThread(BindWeak([this, fieldShapeCfg] {
    shooter->SetPlayer(GameType::ActualCombat, mMediator->CurPlayer, fieldMgr, this, fieldShapeCfg,
                       {});
  }));
  if (sceneDone) sceneDone();
  UIManager::Navigation().upgradeAdEnable = true;

  RegisterUI();
  LoadSounds();
  SetInput(false);
  if (shooter->armCtrl && shooter->armCtrl->armView) shooter->armCtrl->armView->LayDownIdle();
  if (!playerWalkSound.empty()) LoopSound(playerWalkSound);
  HideLaterRooms();
  targetMgr->showRoundTarget(player().curRound);
  TransitionFx(false, BindWeak(&PracticeShootView::TakeAim));
}

// The blows come in the heat of the fight, so their sounds are read beforehand.
void PracticeShootView::LoadSounds() {
  for (const std::string& sound : {playerHitSound, playerDeadSound, playerWinSound}) {
    if (!sound.empty()) {
      Orv::Sound::SoundLoader::Instance().LoadAsync(sound, Orv::Loader::ResCacheMode::Cache,
                                                    Detached([](const Asset<AudioClip>&) {}));
    }
  }
}

// The monsters of the rooms ahead are out of sight until the player walks in.
void PracticeShootView::HideLaterRooms() {
  // Room and round numbers run together here. With three rooms and curRound 0, rounds 1 and 2 are
  // hidden; in the last room the loop does not run.
  const int rooms = static_cast<int>(BattleRoomManager::Instance().roomList().size());
  for (int round = player().curRound + 1; round < rooms; ++round) {
    for (const Ref<TargetObject>& target : targetMgr->GetRoundTargets(round)) {
      if (target->m_objShape) target->m_objShape->SetActive(false);
    }
  }
}

// The player has come into a room: the gun comes up, and a moment later it can fire.
void PracticeShootView::TakeAim() {
  if (!playerWalkSound.empty()) StopSound(playerWalkSound);
  RaiseArm();
  // mLoaded holds CheckRoomCleared back until the gun is first ready. It is not cleared
  // afterwards, so in later rooms it is the shooter's stop flag that delays the end of a room.
  Tween::DelayedCall(this, kAimDelay, BindWeak([this] {
                       shooter->checkCrossHair = true;
                       PlayCrosshair(static_cast<int>(Bow_Anim::stand));
                       SetInput(true);
                       mLoaded = true;
                     }));
}

void PracticeShootView::RaiseArm() {
  const Ref<ArmController> arm = shooter->armCtrl;
  if (!arm || !arm->armView) return;
  TouchButtonFire() ? arm->armView->LayUp() : arm->armView->LayUpIdle();
}

void PracticeShootView::loadUI(Row<pellam::ChallengeDataDefine> challengeCfg) {
  ShowCurBullets();
  ShowCurHp();
}

// An event added to the bus here needs its partner in the list in OnDestroy, or the bus would keep
// a handler for a view that is gone. The aim handler is taken off in ForceQuitWork instead.
void PracticeShootView::RegisterUI() {
  mMediator->doQuitWork = BindWeak(&PracticeShootView::ForceQuitWork);
  shooter->OnAimStatusChanged.Add(BindWeak(&PracticeShootView::OnShooterAimStatusChanged));
  EventBus::Add<int, bool>(kHitPlayerEvent, Bind(&PracticeShootView::OnPlayerBeAttack));
  EventBus::Add<>(kCheckFireAnimEvent, Bind(&PracticeShootView::OnCheckFireAnimUpdate));
  EventBus::Add<>(kCheckMatchEndEvent, Bind(&PracticeShootView::OnCheckMatchend));
  EventBus::Add<int>(kAddPlayerBuffEvent, Bind(&PracticeShootView::OnAddPlayerBuff));
  EventBus::Add<>(kEndAwardRoomEvent, Bind(&PracticeShootView::AwardRoomMatchend));
}

// Dragging and shooting are switched together. UpdateAwardRoomEnd and OnChangeMagazine also read
// isStopShoot as a sign that the gun is busy, so leaving it set holds up the end of a room as well
// as the firing.
void PracticeShootView::SetInput(bool on) {
  Orv::Util::DragProcessor::IsActivated = on;
  if (shooter) shooter->isStopShoot = !on;
}

// The crosshair on the screen marks the middle of the view, where the rig's sight point lies; the
// shots and their aim are reckoned from that point in the world.
void PracticeShootView::SetCrossHair() {
  if (!crosshair) return;
  shooter->crossHairMonitor = crosshair;
  const Ref<SceneObject> sight = mTransShooter->At(kSightPath);
  // Without a sight on the rig, the crosshair's own object serves as the scope. Otherwise a new
  // object is set two units along the sight's local z axis, so that it follows the rig as it
  // turns.
  if (!sight) return shooter->SetTransScope(crosshair->object());
  const Ref<SceneObject> centre = SceneObject::Create(kScopeName, sight);
  centre->SetLocalPosition(kScopeAhead);
  shooter->SetTransScope(centre);
}

void PracticeShootView::PlayCrosshair(int bowAnim) {
  if (crosshair) crosshair->PlayAnimWithMachinegun(static_cast<Bow_Anim>(bowAnim));
}

// The mediator holds this as doQuitWork. The pending pause and resume calls are killed because
// they would otherwise stop the clock or give the controls back after the battle has been left.
bool PracticeShootView::ForceQuitWork() {
  if (shooter) {
    shooter->input->Clear();
    shooter->OnAimStatusChanged.RemoveAllOf(this);
    if (shooter->arrowManager) shooter->arrowManager->SafeClearAll();
  }
  Orv::Sound::SoundManager::Instance().StopAll();
  mPauseCall.Kill();
  mResumeCall.Kill();
  return true;
}

void PracticeShootView::OnDestroy() {
  BaseShootView::OnDestroy();
  // These tweens write to the mask, the clip image and the counter or change the pause state, so
  // they must not outlast the view.
  for (const Tween& pending : {mPauseCall, mResumeCall, mMaskFade, mFillTween, mCountTween})
    pending.Kill();
  for (const char* event : {kHitPlayerEvent, kCheckFireAnimEvent, kCheckMatchEndEvent,
                            kAddPlayerBuffEvent, kEndAwardRoomEvent}) {
    EventBus::Remove(event, this);
  }
  ObjectPool::GetInstance().OnClear();
  BattleStage::Current().ForgetMuzzleEffects();
}

// Rounds and rooms.

void PracticeShootView::RoundStart() { targetMgr->showRoundTarget(player().curRound); }

void PracticeShootView::OnShooterAimStatusChanged(Shooter::Aiming_Status status) {
  if (status == Shooter::Aiming_Status::Aim_Start) {
    if (shooter->armCtrl) shooter->armCtrl->OnAim();
    if (shooter->OnShotgunAim) shooter->OnShotgunAim();
  }
  // The exchange stands last in the test, so readyForRoundStart is used up only when there are
  // rounds and the aim has ended. One setting of the flag starts one round, however often the
  // player aims.
  if (mMediator->MaxRound > 0 && status == Shooter::Aiming_Status::Aim_End &&
      std::exchange(readyForRoundStart, false)) {
    RoundStart();
  }
}

int PracticeShootView::GetMaxRound(int challengeID) {
  return BattleRoomManager::Instance().GetMaxRound();
}

void PracticeShootView::OnRoundChanged() {
  mRoundDeltaTime = 0;
  const int round = ++player().curRound;
  targetMgr->ResetRoundTargets(round);
  targetMgr->showRoundTarget(round);
}

void PracticeShootView::ResetPlayerRound() { mMediator->ResetMaxRound(); }

void PracticeShootView::MonsterAutoActive() {
  if (shooter->arrowFxMgr) shooter->arrowFxMgr->ClearAll();
  shooter->getNewArrow();
}

void PracticeShootView::OnCheckMatchend() {
  const int round = player().curRound;
  // This covers the waves before the highest round of the room; from that round on,
  // CheckRoomCleared does the looking.
  if (round < player().maxRoundIndex && targetMgr->CheckAllMonsterAndBullets(round))
    mRoundDeltaTime = mChangeRoundTime;
}

// Not every monster reports its death, so the view looks for itself whether the last wave of the
// room is down.
void PracticeShootView::CheckRoomCleared() {
  const int round = player().curRound;
  // The handler of the broadcast below sets mIsMatching, which keeps the same cleared room from
  // being announced again on later frames.
  if (!mLoaded || mIsMatching || round < player().maxRoundIndex) return;
  if (targetMgr->CheckAllMonsterAndBullets(round)) EventBus::Broadcast(kEndAwardRoomEvent);
}

void PracticeShootView::AwardRoomMatchend() { mIsMatching = true; }

// Called by UpdateAwardRoomEnd when the clip needs no refill, or by OnFillBulletsEnd after one.
// mLeavingRoom is tested last, so a room without a door does not set it, and a second call while
// the door opens does nothing.
void PracticeShootView::OnChangeRoom() {
  BattleRoomManager& rooms = BattleRoomManager::Instance();
  if (!rooms.roomInfo || !rooms.roomInfo->bossDoorNode || std::exchange(mLeavingRoom, true)) return;
  targetMgr->PickUpItem();
  // Pausing is off until EnterNextRoom, because ResumeNow would switch the controls back on in the
  // middle of the walk.
  if (btn_Pause) btn_Pause->SetInteractable(false);
  const float seconds = rooms.roomInfo->bossDoorNode->OnOpenTheDoor(-1);
  Tween::DelayedCall(this, seconds, BindWeak([this] {
                       SetInput(false);
                       if (shooter->armCtrl && shooter->armCtrl->armView)
                         shooter->armCtrl->armView->LayDown();
                       if (!Orv::Util::InputHelper::IsPress())
                         PlayCrosshair(static_cast<int>(Bow_Anim::end));
                       if (!playerWalkSound.empty()) LoopSound(playerWalkSound);
                       // The hunter turns to the gate that he walks out through.
                       if (shooter->aimCtrl) shooter->aimCtrl->OnLerpReset();
                       WalkOutOfRoom();
                     }));
}

// Through the open door, until the screen has gone black.
void PracticeShootView::WalkOutOfRoom() {
  const Ref<BaseRoomInfo> room = BattleRoomManager::Instance().roomInfo;
  // The place is noted before the player moves, as EnterNextRoom puts them back on it.
  mRoomStart = mShoot->object()->position();
  // A room with no destination is left by the fade alone. Both ways end in EnterNextRoom.
  if (!room || !room->playerDestination) {
    return TransitionFx(true, BindWeak(&PracticeShootView::EnterNextRoom));
  }
  mShoot->WalkToTheEndOfRoom(room->playerDestination, room->moveSpeed,
                             BindWeak(&PracticeShootView::EnterNextRoom));
}

// In the dark the player is back at the start, the next room stands round them and its monsters
// set out along its own paths.
void PracticeShootView::EnterNextRoom() {
  BattleRoomManager& rooms = BattleRoomManager::Instance();
  // Taken before ChangeRoom, because ShowRoom needs the old room to find its neighbours and to
  // switch it off.
  const Ref<BaseRoomInfo> leaving = rooms.roomInfo;
  rooms.ChangeRoom();
  mShoot->OnMoveOver();
  mShoot->object()->SetPosition(mRoomStart);
  if (shooter->aimCtrl) shooter->aimCtrl->OnReset();
  if (leaving) ShowRoom(leaving, rooms.curRoomIndex());

  const int round = rooms.curRoomIndex();
  // The room index serves as the round, and the current and highest rounds are made equal, so each
  // later room is a single wave. In room 2 all three values are 2, which lets CheckRoomCleared
  // watch the room from the start and makes UpdateRoundTimer return early.
  player().curRound = player().maxRoundIndex = mMediator->MaxRound = round;
  for (const Ref<TargetObject>& target : targetMgr->GetRoundTargets(round)) {
    if (target->monster.EnemyCtrl()) target->monster.EnemyCtrl()->Init(target, round);
  }
  // Cleared together so that the cycle can run again for this room. The shooter is still stopped
  // from the walk; with a mask, the fade and the delay in TakeAim, 0.6 seconds each, normally keep
  // it so for about 1.2 seconds.
  mIsMatching = mChangingRoom = mLeavingRoom = false;
  if (btn_Pause) btn_Pause->SetInteractable(true);
  targetMgr->showRoundTarget(round);
  FadeInFromBlack(BindWeak(&PracticeShootView::TakeAim));
}

// The next yard comes up out of the dark; it takes touches again once it is in full view.
void PracticeShootView::FadeInFromBlack(Action<> doJob) {
  if (!mask) return TransitionFx(false, std::move(doJob));
  mMaskFade.Kill();
  // The mask goes fully black at once, even if the walk brought no fade, so the change of rooms
  // made in the same call is not seen.
  mask->raycastTarget = true;
  mask->SetColor(Color(0, 0, 0, 1));
  mMaskFade =
      Tween::Color(mask, Color(0, 0, 0, 0), kFadeInSeconds)
          .Ease(Easing::Linear)
          .OnComplete(BindWeak([this, doJob = std::move(doJob)] { TransitionFx(false, doJob); }));
}

// The rooms of a yard stand side by side under one parent, in the order they are played; a stage
// with more rooms than the yard plays its last one again.
void PracticeShootView::ShowRoom(const Ref<BaseRoomInfo>& leaving, int index) {
  const Ref<SceneObject> yard = leaving->object()->parent();
  if (!yard || yard->childCount() == 0) return;
  // The index is held to the last child: with three rooms in the yard, index 1 picks the second
  // and index 4 picks the third.
  const Ref<SceneObject> next = yard->Child(math::Min(index, yard->childCount() - 1));
  if (next == leaving->object()) return;
  leaving->object()->SetActive(false);
  next->SetActive(true);
  // roomInfo must move on too, because OnChangeRoom takes the next door from it and WalkOutOfRoom
  // the next destination.
  if (const Ref<BaseRoomInfo> room = next->GetComponent<BaseRoomInfo>())
    BattleRoomManager::Instance().roomInfo = room;
}

// Without a mask the job runs at once in both directions, so the flow does not depend on that
// widget. A fade still running is killed before the mask is set, or it would go on writing its own
// colour over the new one.
void PracticeShootView::TransitionFx(bool isBlack, Action<> doJob) {
  if (!mask) {
    if (doJob) doJob();
    return;
  }
  mMaskFade.Kill();
  if (!isBlack) {
    mask->raycastTarget = false;
    mask->SetColor(Color(0, 0, 0, 0));
    if (doJob) doJob();
    return;
  }
  mask->raycastTarget = true;
  mask->SetColor(Color(0, 0, 0, 0));
  mMaskFade = Tween::Color(mask, Color(0, 0, 0, 1), kMaskSeconds)
                  .Ease(Easing::Linear)
                  .OnComplete(std::move(doJob));
}

// Every frame.

void PracticeShootView::Update() {
  // Death halts everything below, including a fire animation that is being timed. After a relive
  // the count goes on from where it stood.
  if (!mMediator || !mMediator->CurPlayer || player().isDie()) return;
  if (mCheckFireAnim) {
    mFireAnimDeltaTime += Time::delta();
    // With a length of 0.25 seconds and frames of 0.1, the count ends on the third frame, at 0.3.
    // ShootFinished then readies the next shot or starts a refill, and the controls come back at
    // the end of either.
    if (mFireAnimDeltaTime > mFireAnimLength) {
      mFireAnimDeltaTime = 0;
      mCheckFireAnim = false;
      Orv::Util::DragProcessor::IsActivated = false;
      ShootFinished();
    }
  }
  UpdateRoundTimer();
  CheckRoomCleared();
  UpdateAwardRoomEnd();
}

void PracticeShootView::UpdateRoundTimer() {
  if (mChangeRoundTime <= 0 || player().curRound >= mMediator->MaxRound) return;
  mRoundDeltaTime += Time::delta();
  if (mRoundDeltaTime > mChangeRoundTime && !shooter->bulletFlying && !shooter->isStopShoot)
    mChangeRoundTime = kRoundChangeSeconds;
}

void PracticeShootView::UpdateAwardRoomEnd() {
  if (!mIsMatching || shooter->bulletFlying || shooter->isStopShoot || mChangingRoom) return;
  // This also closes the test above, so after the last room MatchEnd is not called again on the
  // next frame.
  shooter->isStopShoot = true;
  if (BattleRoomManager::Instance().isFinishAllRoom()) {
    PlayCrosshair(static_cast<int>(Bow_Anim::idle));
    mMediator->MatchEnd();
    PlayLater(playerWinSound);
    return;
  }
  // Set before ManualChangeClip, which reads it to leave the input alone. If a refill starts, that
  // call returns false and OnFillBulletsEnd, seeing the flag, calls OnChangeRoom itself; otherwise
  // the room is left right here.
  mChangingRoom = true;
  if (ManualChangeClip()) OnChangeRoom();
}
