// From the first touch to a steady aim: the draw, the zoom, the scope and what it rests on.
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/easing.h"
#include "game/app/app.h"
#include "game/battle/port/shot_host.h"
#include "game/battle/state/battle_data_source.h"
#include "game/creatures/animals/herd.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"
#include "game/services/contrast_test.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/cameras/camera_utils.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/game_predata.h"
#include "game/shooting/grenade/grenade_attack_range_ctrl.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_controller.h"
#include "game/targets/object/target_object.h"

namespace {

using enum Global::WeaponType;
using Constants::TemporaryWeaponType;
using Orv::Util::DragProcessor;
using pellam::ContrastTest;
namespace constants = Tarsk::GlobalConstans;

// Stands in for the level table's field of view when a level leaves it at 0; see adjustCamera.
constexpr float kDefaultFov = 50;
constexpr float kShotgunZoomDelay = 0.05f;
// For a shotgun that is already at the shoulder.
constexpr float kRaisedZoomSeconds = 0.01f;
constexpr float kRaisedAimDelay = 0.1f;
// How much of its rise a shotgun needs before it can fire.
constexpr float kRiseShare = 0.6f;
// Measured between two successive calls of Aiming, so slow movement does not add up to it.
constexpr float kBreathDragPixels = 8;
constexpr float kLookRange = 10000;
constexpr int kScopeTalent = 2;

// This crossbow's scope is tilted at rest, and straightens as it is raised.
constexpr int kTiltedScopeWeapon = 39;
constexpr float kScopeRoll = -1;
constexpr float kScopePitch = -5;
constexpr float kStraightenSeconds = 0.5f;

// Here and below, x is the lower bound and y the upper bound of a random offset, not a point in
// space.
constexpr Vec2 offsetScopeX{-0.05f, 0.05f};
constexpr Vec2 offsetScopeY{0.5f, 2};

}  // namespace

// A positive deltaTime zooms in and a negative one backs out along the same path. The clamp keeps
// the timer from running past either end, so a change of direction shows at once. With
// needLookTime 2 and the timer at 1.5, a step of -0.5 gives 1.0, a share of 0.5 and a field
// halfway between the two. Joystick sensitivity drops from its maximum to its minimum with the
// same share.
float Shooter::SetCameraFieldData::Update(float deltaTime) {
  s_timer = math::Clamp(s_timer + deltaTime, 0, needLookTime);
  const float share = math::InverseLerp(0, needLookTime, s_timer);
  AimController::JoystickSensitivity =
      math::Lerp(AimController::JoystickSensitivity_sniper_max,
                 AimController::JoystickSensitivity_sniper_min, share);
  return math::Lerp(startField, endField, share);
}

void Shooter::PlayDrawBowAnim(Vec3 startPos) {
  if (!CheckBulletCount()) return;
  if (Holds(Machinegun)) return PlayDrawBowAnim_Machinegun(startPos);
  if (Holds(TemporaryWeaponType::Grenade)) ShowGrenadeRange();
  // Leaves before the touch is registered, so a shotgun's status and aim stay untouched while its
  // last shot is in the air. Fire sets bulletFlying.
  if (Holds(Shotgun) && bulletFlying) return;

  OnTouchStart(startPos);
  aimCtrl->BeginTouch();
  // A shotgun that is still aimed and ready replays the pull and keeps its Aiming status. Going on
  // would put it back to Drawing and start the zoom again.
  if (Holds(Shotgun) && isShootReady && _status == Shoot_Status::Aiming)
    return PlayBowAnimation(Bow_Anim::pull);

  SetStatus(Shoot_Status::Drawing);
  PlayBowAnimation(Bow_Anim::pull);
  aimCtrl->OnPull();
  // Without drag control the draw ends here: the pull has played, but no zoom is scheduled and
  // CanRotation is not set.
  if (!DragProcessor::IsActivated) return;

  if (Holds(Riflt)) armCtrl->SetScopeVisible(true);
  armCtrl->CancelGunShow();
  targetMgr()->roundCollision(mCurPlayer->curRound, true);
  // Must stay ahead of OnShootingPrepared, because it picks its timings from whether the arm is
  // already aiming before this draw prepares it.
  ScheduleZoom();

  // A shotgun that has already fired in this round counts as pumped, and the arm is then told so
  // with false, as for a pistol. The last shot may be null before the first one is fired.
  const ShootDataPtr last = mCurPlayer->curShoot();
  const bool pumped = Holds(Shotgun) && last && last->round == mCurPlayer->curRound;
  armCtrl->OnShootingPrepared(!Holds(TemporaryWeaponType::Pistol) && !pumped);
  // Lets EaseScopeTilt begin to straighten a tilted scope.
  CanRotation = true;
}

// Skips Drawing and the scheduled zoom and goes straight to the machine gun's own aiming status.
// Unlike the other weapons it does nothing at all, not even the pull, while drag control is off.
void Shooter::PlayDrawBowAnim_Machinegun(Vec3 startPos) {
  if (!DragProcessor::IsActivated) return;
  PlayBowAnimation(Bow_Anim::pull);
  SetStatusAimMachinegun();
  OnTouchStart(startPos);
  aimCtrl->BeginTouch();
  aimCtrl->OnPull();
  armCtrl->OnShootingPrepared(false);
  CanRotation = true;
}

void Shooter::AutoAim() { armCtrl->OnShootingPrepared(false); }

void Shooter::ShowGrenadeRange() {
  const Ref<ShotHost> view = levelHost();
  const Ref<GrenadeAttackRangeCtrl> range = view ? view->grenadeRange() : nullptr;
  if (!range) return;
  const float depthScale =
      CameraMoveController::GetAspectFromFov(math::ToInt(eyeCamera->fieldOfView));
  range->ShowEffect(true, depthScale * targetMgr()->Max_Target_Z);
}

// Starts up to two timers: one for the camera zoom and, for a shotgun or in fast shooting, one
// that declares the aim ready by itself. In the remaining case ZoomInCamera sets the aiming
// status, so the two conditions must be kept in step.
void Shooter::ScheduleZoom() {
  const bool raised = Holds(Shotgun) && armCtrl->isAiming();
  const float t_DrawBowZoomIn =
      raised ? kRaisedZoomSeconds : GamePredata::Instance().ShootingFocusDuration;
  // Drops a zoom still pending from an earlier touch, so that two do not fire.
  zoomInCameraCor.Stop();
  zoomInCameraCor =
      pellam::Game::DelayedCall(BindWeak(&Shooter::ZoomInCamera, t_DrawBowZoomIn),
                                Holds(Shotgun) ? kShotgunZoomDelay : armCtrl->ZoomInCallDelay);

  // A raised shotgun is ready after 0.1 s. Otherwise, with a ready animation of 1.5 s, it can fire
  // after 0.6 * 1.5 = 0.9 s, before the rise is over.
  if (Holds(Shotgun)) {
    delaySetAimingCor = StartTask(
        DelaySetAiming(raised ? kRaisedAimDelay : kRiseShare * armCtrl->GetAnimReadyLen()));
  } else if (ContrastTest::fastShooting) {
    delaySetAimingCor = StartTask(DelaySetAiming(armCtrl->prepareAnimDuration()));
  }
}

// Sets both states together, so the aim can count as finished while CameraZoomIn is still moving
// the cameras.
Task Shooter::DelaySetAiming(float delay) {
  co_await Seconds(delay);
  SetStatusAim();
  SetAimStatus(Aiming_Status::Aim_End);
}

void Shooter::ZoomInCamera(float durShootPrepare) {
  if (!ContrastTest::fastShooting && !Holds(Shotgun)) SetStatusAim();
  // The check on Aim_Start matters when DelaySetAiming has run first: an aim that has already
  // reached Aim_End must not fall back to Aim_ZoomIn.
  if (_aimStatus == Aiming_Status::Aim_Start) SetAimStatus(Aiming_Status::Aim_ZoomIn);
  SayWhereEyeZoomsIn();
  // Two zooms running at once would both write the gun camera's field and the eye's position.
  cameraZoomInCor.Stop();
  cameraZoomInCor = StartTask(CameraZoomIn(gunCamera, durShootPrepare));
  PlayBowAnimation(Bow_Anim::shake);
}

// The zoom takes the eye to the same place each time, and a rifle's scope leaves it only the
// scenery to draw there.
void Shooter::SayWhereEyeZoomsIn() {
  // The position has to match the one where CameraZoomIn ends: the original x and y with the ready
  // z. Without an arm the eye keeps its present mask.
  eyeCamera->nextStand = Camera::NextStand{
      .localPosition = original_Pos.WithZ(GamePredata::Instance().EyeCamReadyPosZ),
      .cullingMask = armCtrl ? armCtrl->EyeCameraCullMask(Holds(Riflt)) : eyeCamera->cullingMask};
}

Task Shooter::CameraZoomIn(Ref<Camera> mCamera, float time) {
  co_await Seconds(GamePredata::Instance().ShootingFocusDelay);
  // The camera may have gone during the wait. The zoom then ends without BowPulled and without
  // Aim_End.
  if (!mCamera) co_return;
  // Both ends are fixed values, not the current ones, so a restarted zoom begins again from the
  // original view. Only z of the eye's position is replaced; x and y stay as they are.
  const auto zoom = [&](float progress) {
    const GamePredata& presets = GamePredata::Instance();
    const Ref<SceneObject> eye = eyeCamera->object();
    mCamera->fieldOfView =
        Eased(Easing::OutCirc, original_gun_fov, presets.EyeCamReadyFOV, progress);
    eye->SetLocalPosition(eye->localPosition().WithZ(
        Eased(Easing::OutCirc, original_Pos.z, presets.EyeCamReadyPosZ, progress)));
  };
  // Time is added before the step, so the last progress can pass 1: the 0.01 s of a raised shotgun
  // and a frame of 0.016 s give 1.6. The zoom(1) below then lands exactly on the end values. It
  // also covers a time of 0, where the loop never runs and nothing is divided by it.
  for (float elapsed = 0; elapsed < time;) {
    elapsed += Time::delta();
    zoom(elapsed / time);
    co_await NextFrame();
  }
  zoom(1);
  if (armCtrl) armCtrl->ModifyEyeCameraCullMask();
  BowPulled();
  SetAimStatus(Aiming_Status::Aim_End);
}

// Called as the zoom ends, and does nothing if the status is not Aiming by then. It also arms the
// breath sound, which Aiming plays once.
void Shooter::BowPulled() {
  if (_status != Shoot_Status::Aiming) return;
  shouldPlayBreathSound = true;
  aimCtrl->OnAim();
  PlaySound(constants::SE_BINGOLINE);
}

void Shooter::Aiming(Vec3 pos) {
  if (Holds(Machinegun)) return;
  const float moved = Distance(std::exchange(LastDragging, pos), pos);
  // The flag is cleared only when the drag is long enough, because the right side of && is not
  // evaluated otherwise. Small moves therefore leave the sound armed.
  if (moved > kBreathDragPixels && std::exchange(shouldPlayBreathSound, false))
    PlaySound(constants::SE_READYBREATH);
}

void Shooter::AimObject() {
  if (_aimStatus != Aiming_Status::Aim_ZoomIn && _aimStatus != Aiming_Status::Aim_End) return;
  if (Holds(TemporaryWeaponType::Grenade) && levelHost())
    levelHost()->grenadeRange()->FollowSight(sightLine());
  const Ref<TargetObject> target = FindLookTarget();
  SetLookTargetObject(target);
  // Time runs forward while a target is in view and backward otherwise, so the scope zooms in on a
  // target and eases out again when it is lost.
  if (s_cameraFieldData)
    scopeCam->fieldOfView = s_cameraFieldData->Update(target ? Time::delta() : -Time::delta());
  if (constants::HasVulnerability()) ShowWeakSpot(target);
}

// Yields a target only after the sight has rested on something for s_needLookTime. The timer runs
// on any hit, a wall included, and goes back to 0 only on a miss, so sliding from one target
// straight to the next needs no new wait.
Ref<TargetObject> Shooter::FindLookTarget() {
  const Ray sight = sightLine();
  const auto hit = Physics::Raycast(sight, kLookRange,
                                    Layers::Mask({constants::LayerJvJiao, constants::LayerWall}));
  if (!hit) {
    s_lookTimer = 0;
    return nullptr;
  }
  // Judged before this call's time is added, so the call that fills the timer still returns null
  // and the next one can return the target.
  const bool rested = s_lookTimer >= s_needLookTime;
  s_lookTimer += Time::delta();
  const Ref<TargetObject> target = targetMgr()->foundTarget(mCurPlayer->curRound, hit->collider);
  if (!rested || !target || target->IsDead) return nullptr;
  if (const Ref<AnimalLeaderController> leader = target->leader) {
    leader->CallFollowOcclusionBullet(
        pellam::Utils::GetPosInOutLine(sight.origin, hit->point, -leader->leaderRadius));
  }
  return target;
}

void Shooter::ShowWeakSpot(const Ref<TargetObject>& target) {
  const Ref<Renderer> heart =
      target && target->targetCtrl ? Ref<Renderer>(target->targetCtrl->heart) : nullptr;
  // Hides the previous heart before the new one is shown, so at most one is lit by this method.
  // With no target the stored heart becomes null and the old one goes dark.
  if (s_meshRenderer && s_meshRenderer != heart) s_meshRenderer->SetEnabled(false);
  s_meshRenderer = heart;
  if (heart) heart->SetEnabled(true);
}

void Shooter::SetLookTargetObject(const Ref<TargetObject>& targetObject) {
  // Skips the message while the same target stays in view. Null is let through, so losing the
  // target clears the name and the boss flag.
  if (targetObject && targetObject == s_lookAtTargetObject) return;
  s_lookAtTargetObject = targetObject;
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.lookObjectName = targetObject ? targetObject->displayName() : "";
  battle.lookObjectIsBoss = targetObject && targetObject->isBoss();
  if (targetObject) battle.lookObjectScore = Format(ScoreText, targetObject->m_targetData->Value);
  BattleDataSource::Send(constants::UIMessageContent::UpdateObjectName);
  // The boss's own name label is hidden while the boss is the one looked at, and shown in every
  // other case.
  SetBossNameShow(!targetObject || targetObject != TargetObject::bossTarget);
}

void Shooter::SetBossNameShow(bool active) {
  const Ref<TargetObject> boss = TargetObject::bossTarget;
  if (boss && boss->nameShow) boss->nameShow->SetActive(active);
}

Vec3 Shooter::GetPlayerTargetPos() const {
  const float aside = Random::Range(offsetScopeX.x, offsetScopeX.y);
  const float below = Random::Range(offsetScopeY.x, offsetScopeY.y);
  return aimCtrl->GetPlayerCenter() + Vec3(aside, -below, 0);
}

// The eye stays where the level has put the rig.
void Shooter::adjustCamera(std::string_view fieldName, Row<pellam::FieldDataDefine> fieldCfg) {
  camTrack->object()->SetLocalPosition({});
  eyeCamera->object()->parent()->SetLocalPosition({});
  const int fov = Tables().GetLevelByID(fieldCfg->ID)->fov;
  eyeCamera->fieldOfView = fov == 0 ? kDefaultFov : static_cast<float>(fov);
}

void Shooter::UpdateScopeCam() {
  const GamePredata& presets = GamePredata::Instance();
  const Ref<SceneObject> scope = scopeCam->object();
  scope->SetLocalPosition({presets.CrosshairTrans.position.xy(), scope->localPosition().z});
  scopeCam->fieldOfView = presets.ScopeFOVMax;
  if (!ContrastTest::AddDungeonExpedition()) return;
  if (const auto talent = Tables().GetTalentByID(kScopeTalent)) {
    // The field grows with the talent: level 4 of 10 gives 0.4, so the scope opens 40% of the way
    // from ScopeFOVMin to ScopeFOVMax. If the mode is off or the row is missing, the maximum set
    // above stays.
    const float learnt =
        math::InverseLerp(0, static_cast<float>(talent->maxLevel),
                          static_cast<float>(Profile().GetTalentSkills(talent->ID)));
    scopeCam->fieldOfView = math::Lerp(presets.ScopeFOVMin, presets.ScopeFOVMax, learnt);
  }
}

void Shooter::InitScopeCam(int weaponId) {
  // Other weapons get a level scope here, which also clears a tilt left by the weapon before.
  if (weaponId != kTiltedScopeWeapon) return scopeCam->object()->SetLocalRotation({});
  startRotation =
      Quat::AngleAxis(kScopeRoll, Vec3::Forward()) * Quat::AngleAxis(kScopePitch, Vec3::Right());
  scopeCam->object()->SetLocalRotation(startRotation);
  rotaDelta = 0;
  // Holds the tilt until a draw sets the flag again.
  CanRotation = false;
}

void Shooter::EaseScopeTilt() {
  if (!CanRotation || mCurPlayer->weapon()->id != kTiltedScopeWeapon) return;
  // Reaching Aiming snaps the scope straight and clears the flag and the timer, so this method
  // rests until the next draw. Before that the tilt fades over 0.5 s: after 0.25 s half of it is
  // left.
  CanRotation = _status != Shoot_Status::Aiming;
  rotaDelta = CanRotation ? rotaDelta + Time::delta() : 0;
  scopeCam->object()->SetLocalRotation(
      CanRotation ? Lerp(startRotation, Quat(), rotaDelta / kStraightenSeconds) : Quat());
}

// Gives 0 for a missing animator, controller or clip, so callers need no check of their own.
float Shooter::GetClipLength(const Ref<Animator>& animator, std::string_view clip) {
  if (!animator || !animator->controller()) return 0;
  const Asset<Clip> found = animator->controller()->FindClip(clip);
  return found ? found->length : 0;
}
