// The shooter's states, and the touches that move it between them.
#include "game/shooting/shooter/shooter.h"

#include "engine/messaging/event_bus.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/app/global_data_source.h"
#include "game/app/input/input_helper.h"
#include "game/app/util/kiln_utils.h"
#include "game/battle/port/referee.h"
#include "game/battle/port/shot_host.h"
#include "game/battle/state/weapon_choice.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/flight/arrow_alert.h"
#include "game/shooting/flight/arrow_object.h"
#include "game/targets/field/field_manager.h"
#include "game/targets/manager/target_manager.h"

namespace {

using Orv::Util::DragProcessor;
using Orv::Util::InputHelper::IsPress;
using enum Global::WeaponType;
using enum Constants::TemporaryWeaponType;

constexpr float kLongTouchSeconds = 1;
constexpr float kFullZoomSeconds = 2;
// How much of the arm's rise has passed when the shotgun takes touches again.
constexpr float kReadyShare = 0.6f;
constexpr float kGuideDelay = 2.5f;
constexpr float kRewardWeaponSeconds = 2;
constexpr float kCountdownSeconds = 3;

void StopAimSounds() {
  StopSound(Tarsk::GlobalConstans::SE_READYBREATH);
  StopSound(Tarsk::GlobalConstans::SE_BINGOLINE);
}

}  // namespace

REGISTER_COMPONENT(Shooter);

void Shooter::Describe(Type<Shooter>& type) {
  type.Field("eyeCamera", &Shooter::eyeCamera)
      .Field("gunCamera", &Shooter::gunCamera)
      .Field("scopeCam", &Shooter::scopeCam)
      .Field("input", &Shooter::input)
      .Field("aimCtrl", &Shooter::aimCtrl)
      .Field("armCtrl", &Shooter::armCtrl)
      .Field("camTrack", &Shooter::camTrack)
      .Field("m_transCrosshairPos", &Shooter::m_transCrosshairPos)
      .Field("bezierMinY", &Shooter::bezierMinY)
      .Method("PressFireBtn", &Shooter::PressFireBtn)
      .Method("playShootSound", &Shooter::playShootSound);
}

void Shooter::OnCreate() {
  DragProcessor::IsWatchMode = true;
  DragProcessor::UndoTouch();
  isRestAimCtrl = false;
  UpdateScopeCam();
  arrowFxMgr = MakeOwned<ArrowEffectManager>();
  input->SetEvent(BindWeak(&Shooter::OnInput), BindWeak(&Shooter::OnInputIng),
                  BindWeak(&Shooter::OnInputEnd));
  EventBus::AddPermanent(kAlertBatch, Bind(&Shooter::AlertBatch));
}

void Shooter::Update() {
  if (!mCurPlayer || !armCtrl) return;
  EaseScopeTilt();
  UpdateAutomaticFire();
}

void Shooter::OnDestroy() { zoomInCameraCor.Stop(); }

Ref<TargetManager> Shooter::targetMgr() {
  // Looked up only while none is held, so a manager given through SetTargetMgr takes precedence.
  if (!_targetMgr) _targetMgr = TargetManager::Instance();
  return _targetMgr;
}

Ref<ShotHost> Shooter::levelHost() const {
  return baseView && baseView->hostsLevel() ? baseView : nullptr;
}

Ref<Referee> Shooter::referee() const { return baseView ? baseView->referee() : nullptr; }

bool Shooter::IsTouchScreenShoot() const {
  // Needs a player, unlike Holds for a weapon type, which answers false without one.
  return mCurPlayer->weapon()->weaponType == static_cast<int>(Global::WeaponType::Machinegun);
}

Ray Shooter::sightLine() const {
  const Vec3 scope = m_transScopePos->position();
  // The ray points from the eye through the scope, so it needs m_transScopePos, which is empty
  // during a weapon swap.
  return {scope, scope - eyeCamera->object()->position()};
}

void Shooter::SetStatus(Shoot_Status status) {
  _status = status;
  // The aim status follows from the main one: entering Aiming, even again, starts it at Aim_Start,
  // and every other status clears it. Listeners for the aim status are told before those for the
  // main status, when both values are already stored.
  SetAimStatus(status == Shoot_Status::Aiming ? Aiming_Status::Aim_Start : Aiming_Status::None);
  OnStatusChanged(status);
}

void Shooter::SetAimStatus(Aiming_Status status) {
  _aimStatus = status;
  OnAimStatusChanged(status);
}

void Shooter::SetWeaponsDepotState(WeaponsDepotState state) {
  // Outside target practice the request is dropped entirely, and the stored state does not change
  // either.
  if (!mCurPlayer || mCurPlayer->gameType != GameType::TargetPractice) return;
  _weaponsDepotState = state;
  if (const Ref<ShotHost> view = levelHost())
    view->EnableWeaponButton(state == WeaponsDepotState::Enable);
}

void Shooter::SetStatusAim() {
  SetStatus(Shoot_Status::Aiming);
  if (DragProcessor::IsActivated || !Holds(Shotgun)) PlaySound(Tarsk::GlobalConstans::SE_GAUGE);
}

void Shooter::SetStatusAimMachinegun() {
  SetStatus(Shoot_Status::Aiming);
  // Has to follow SetStatus, which would put the aim status back to Aim_Start.
  SetAimStatus(Aiming_Status::Aim_End);
}

bool Shooter::touchOverUI() const {
  // While disabled, the whole screen counts as covered, so touches neither draw nor fire.
  if (_status == Shoot_Status::Disable) return true;
  // A finger that is aiming a rifle may wander over the buttons.
  const bool blocks = Holds(Shotgun) || Holds(Machinegun) || _status != Shoot_Status::Aiming;
  return blocks && KilnUtils::IsPointerOverUIObject("miss");
}

void Shooter::OnInput(Vec3 pos) {
  // This comes before the takesTouches check, which fails until the entrance show is over; a touch
  // during the show could not skip it otherwise.
  if (mFm && !Shoot_ResCls::check(loadStatus, Shoot_Res_Status::AttendAnim))
    mFm->JumpAttend(BindWeak(&Shooter::JumpFieldAttendAnim));
  if (!takesTouches()) return;
  if (mCurPlayer->mode == GameMode::Watch) return PlayDrawBowAnim(pos);

  lastTouchTime = Time::real();
  if (mCurPlayer->gameType == GameType::ActualCombat && KilnUtils::IsTouchNameedUI("btnChange"))
    touchOnButton = true;
  if (!touchOverUI()) {
    SetWeaponsDepotState(WeaponsDepotState::Disable);
    PlayDrawBowAnim(pos);
  }
  s_lookTimer = 0;
  // Each touch starts the zoom afresh from startField, the same value OnInputEnd returns the scope
  // to.
  s_cameraFieldData =
      SetCameraFieldData{armCtrl->scopeFOVMin, armCtrl->scopeFOVMax, kFullZoomSeconds};
  scopeCam->fieldOfView = s_cameraFieldData->startField;
}

void Shooter::OnInputIng(Vec3 pos) {
  if (!takesTouches()) return;
  if (mCurPlayer->mode == GameMode::Watch) return Aiming(pos);

  if (!touchOverUI()) {
    // Read before Aiming runs, so if that call changes the status, firing takes notice at the next
    // move.
    const bool mayFire = _status == Shoot_Status::Aiming && !isStopShoot;
    if (mayFire && Holds(Shotgun) && !isFillingBullet && levelHost()) levelHost()->AimCancel(true);
    Aiming(pos);
    if (mayFire && Holds(Machinegun)) {
      if (touchOnButton) return;
      MachinegunDragFire();
    }
  }
  AimObject();
}

MoveEndStatus Shooter::OnInputEnd(Vec3 pos) {
  // Cleared before the check below, so that the marks on a target do not outlast the touch when
  // the shooter has stopped taking touches.
  SetLookTargetObject(nullptr);
  ShowWeakSpot(nullptr);
  if (!takesTouches()) return MoveEndStatus::None;
  if (mCurPlayer->mode == GameMode::Watch) return CancelDrawBowAnim();

  // The usage record expects the two counters this way round.
  GlobalDataSource& usage = GlobalDataSource::Instance();
  ++(Time::real() - lastTouchTime > kLongTouchSeconds ? usage.shortTouchCount
                                                      : usage.longTouchCount);
  touchOnButton = false;
  if (!isFillingBullet) SetWeaponsDepotState(WeaponsDepotState::Enable);

  MoveEndStatus result = MoveEndStatus::None;
  // Tested before the general UI check, because letting go on this element calls the shot off
  // instead of firing it.
  if (KilnUtils::IsTouchTaggedUI("Finish")) {
    UICancelAiming();
    result = MoveEndStatus::Canceling;
  } else if (!touchOverUI()) {
    result = CancelDrawBowAnim();
  }
  // A draw that ends on a button would otherwise go on into an aim that no finger holds.
  if (_status == Shoot_Status::Drawing && !isFillingBullet) AbandonDraw();

  if (Holds(Shotgun) && levelHost()) levelHost()->CancelBtnContrl(false);
  if (s_cameraFieldData) scopeCam->fieldOfView = s_cameraFieldData->startField;
  return result;
}

// Decides what lifting the finger means: during the draw it gives the shot up, while aiming it
// fires. Once aiming, it answers Loosing even if isStopShoot or a refill holds the shot back, and
// for the machine gun, which only plays its end animation here.
MoveEndStatus Shooter::CancelDrawBowAnim() {
  if (Holds(Shotgun) && isFillingBullet) return MoveEndStatus::None;
  if (_status == Shoot_Status::Drawing) {
    AbandonDraw();
    return MoveEndStatus::Canceling;
  }
  if (_status != Shoot_Status::Aiming) return MoveEndStatus::None;

  // The shotgun stays in Aiming between shots, so its status is left alone.
  if (!Holds(Shotgun)) SetStatus(Shoot_Status::Loosing);
  StopAimSounds();
  aimCtrl->EndTouch();
  if (Holds(Shotgun)) SetWeaponsDepotState(WeaponsDepotState::Enable);
  if (Holds(Machinegun)) {
    PlayBowAnimation(Bow_Anim::end);
  } else if (!isStopShoot && !isFillingBullet) {
    Loose();
  }
  return MoveEndStatus::Loosing;
}

void Shooter::AbandonDraw() {
  const Ref<ShotHost> view = levelHost();
  if (Holds(Riflt) && view) view->OnCancelPrepare();
  // Idle is set first so that PlayerOnReady takes Idle, not Drawing, as the previous status. The
  // tasks are stopped below so that a pending zoom or delayed aim does not carry on after the draw
  // is given up.
  SetStatusIdle();
  aimCtrl->EndTouch();
  PlayerOnReady(false, false, false);
  zoomInCameraCor.Stop();
  delaySetAimingCor.Stop();
  armCtrl->OnIdle();
  PlayBowAnimation(Bow_Anim::idle);
}

void Shooter::Loose() {
  if (Holds(Pistol)) {
    StartTask(PistolFire(armCtrl->fireStartPos->position()));
  } else if (Holds(Grenade)) {
    GrenadeFire();
  } else {
    StartTask(Fire());
  }
  // Dragging stays off after a shot until PlayerOnReady or ResumeAfterRefill allows it again.
  DragProcessor::IsActivated = false;
}

void Shooter::UICancelAiming() {
  if (_status != Shoot_Status::Aiming) return;
  PlayerOnReady(true, false, false);
  aimCtrl->EndTouch();
  if (!Holds(Shotgun)) armCtrl->OnRelax();
}

void Shooter::switchHand(Hand hand) {
  if (_status != Shoot_Status::Idle) return;
  mCurPlayer->curHand = hand;
  HandLike(hand);
}

void Shooter::HandLike(Hand hand) {
  const bool inRoom = mCurPlayer->gameType == GameType::ActualCombat;
  const float side = hand == Hand::LeftHand ? -1 : 1;
  // A scale of -1 mirrors the model for the left hand, and the resting angle changes sign with it
  // so that the pose is mirrored too.
  object()->SetLocalScale({side, 1, 1});
  object()->SetLocalEuler(
      (inRoom ? MagicNum::ShooterInitAngleSpecial : MagicNum::ShooterInitAngle) * side);
}

void Shooter::PlayerOnReady(bool isCancelShoot, bool isNewRound, bool needFillBullets) {
  const bool hasWaves =
      mCurPlayer->gameType == GameType::TargetPractice && mCurPlayer->maxRoundIndex > 0;
  // With waves dragging is always on. Otherwise it is on only if there is neither a new round nor
  // a refill to wait for.
  DragProcessor::IsActivated = hasWaves || !(isNewRound || needFillBullets);
  if (Holds(Shotgun) && !isNewRound && IsPress()) input->ForceDragging();
  if (Holds(Riflt) || isNewRound) ResetAvatarPose();

  // Kept because SetStatus below may overwrite it, while the scope and the arm still need to know
  // the state they are coming from.
  const Shoot_Status previous = _status;
  if (Holds(Riflt) || (Holds(Machinegun) && !IsPress())) {
    const bool backToShotgun = !Holds(None) && WeaponChoice::weapon_Type == Shotgun;
    SetStatus(backToShotgun ? Shoot_Status::Aiming : Shoot_Status::Idle);
  }
  // A shotgun keeps its scope camera between shots unless a new round begins or it comes out of
  // Loosing.
  if (!Holds(Shotgun) || isNewRound || previous == Shoot_Status::Loosing)
    InitScopeCam(mCurPlayer->weapon()->id);

  StopAimSounds();
  if (armCtrl) armCtrl->OnBattleReset(aimCtrl, previous, isCancelShoot);
  if (!Holds(Machinegun) && !IsPress()) PlayBowAnimation(Bow_Anim::idle);
}

void Shooter::ResetAvatarPose() {
  camTrack->OnReset();
  OnReset();
  // The flag is used up here, so one kill straightens the aim at one reset only.
  if (std::exchange(isRestAimCtrl, false)) aimCtrl->OnReset();
}

void Shooter::OnReset() {
  // Stopped before the cameras are put back, or a zoom still running could move them away again.
  cameraZoomInCor.Stop();
  gunCamera->SetEnabled(true);
  gunCamera->fieldOfView = original_gun_fov;
  gunCamera->object()->SetLocalPosition({});
  eyeCamera->SetEnabled(true);
  eyeCamera->fieldOfView = original_Fov;
  eyeCamera->object()->SetLocalRotation({});
  eyeCamera->object()->SetLocalPosition(original_Pos);
  if (armCtrl) {
    armCtrl->SetScopeVisible(false);
    armCtrl->ModifyEyeCameraCullMask();
  }
  SayWhereEyeZoomsIn();
  if (Go_Arrow) {
    Go_Arrow->SetLocalEuler(ArrowObject::DISPLAY_ROT);
    Go_Arrow->SetLocalPosition({});
  }
}

void Shooter::SetRedayState(Action<> OnRoundChange) {
  armCtrl->OnReday(
      {}, BindWeak([this, OnRoundChange](const Ref<Animator>& animator, const std::string& clip) {
        // Touches return before the arm has finished rising: a clip of 1 second gives a wait of
        // 0.6 seconds.
        CallAfter(kReadyShare * GetClipLength(animator, clip),
                  Bind(&Shooter::ResumeAfterRefill, OnRoundChange));
      }));
}

void Shooter::ResumeAfterRefill(Action<> OnRoundChange) {
  // SetStatusAim runs before dragging is switched on, so for the shotgun its gauge sound depends
  // on whether dragging was active already. OnRoundChange comes last and finds the shooter aiming,
  // with the refill over.
  SetStatusAim();
  DragProcessor::UndoTouch();
  DragProcessor::IsActivated = true;
  isFillingBullet = false;
  SetWeaponsDepotState(WeaponsDepotState::Enable);
  OnRoundChange();
}

void Shooter::OnReady() {
  const int level = mCurPlayer->choosenFieldID;
  const Ref<Referee> battle = referee();
  // With a guide, OnShootReady waits for the panel's callback; without one it runs at once. The
  // target flash below waits for neither.
  if (battle && battle->playsGuide(level) && levelHost()) {
    Tween::DelayedCall(this, kGuideDelay, Bind([this] {
                         levelHost()->CreatGuidePanel(true, BindWeak(&Shooter::OnShootReady));
                       }));
  } else {
    OnShootReady();
  }
  if (battle && battle->openTargetFlash(level)) targetMgr()->PlayFlashAni();
}

void Shooter::OnShootReady() {
  const Ref<Referee> battle = referee();
  const bool givesWeapon = battle && battle->drawsWeaponFirst(mCurPlayer->choosenFieldID);
  const bool timed = mCurPlayer->ConstraintType == Global::Enum_ConstraintType::Time;
  // The waits add up: a reward weapon in a timed level delays Idle by 2 + 3 = 5 seconds. Only the
  // status waits; OnAttendAnimEnd and the rest run straight away, so touches are still blocked by
  // Disable in the meantime.
  CallAfter((givesWeapon ? kRewardWeaponSeconds : 0) + (timed ? kCountdownSeconds : 0),
            Bind(&Shooter::SetStatusIdle));
  OnAttendAnimEnd();
  SayWhereEyeZoomsIn();
  DragProcessor::allowMoveInShoot = Holds(Shotgun);
  // Left out when a reward weapon or a countdown already takes up the start of the battle.
  if (pellam::ContrastTest::IsWeaponLevelUp() && !givesWeapon && !timed && levelHost())
    levelHost()->InitGunAttribute();
}
