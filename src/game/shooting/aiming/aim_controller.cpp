/*
 * Turns touches into rotation of two objects: the weapon in m_aimTrans and the body in
 * m_parentTrans. Init sets the limits and the player, BeginTouch records the starting point, and
 * LateUpdate then works out a turn for each frame of the touch. Turns go through Turn, which adds
 * them to lastRotation, limits the weapon and gives the excess to the body. Without a player the
 * aim drifts with inertia instead. Separate methods measure which target lies closest to the
 * sights and the turn needed to reach it.
 */
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/grenade/grenade_attack_range_ctrl.h"

#include "engine/input/input.h"
#include "engine/messaging/event_bus.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/app/input/input_helper.h"
#include "game/battle/state/player_info.h"
#include "game/battle/state/weapon_choice.h"
#include "game/shooting/aiming/magic_num.h"
#include "game/shooting/game_predata.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

namespace {

// These limits of the body replace the lists given to Init when the game type is ActualCombat.
constexpr Vec2 kRoomPitch{-20, 20};
constexpr Vec2 kRoomYaw{-40, 40};
constexpr float kEaseBackSeconds = 0.2f;

// The drift of an aim that no player is bound to.
constexpr float Resistance_Time = 2.5f;
constexpr float Approximate = 0.0005f;
constexpr float kDriftGain = 0.15f * 4;

// Brings an angle above 180 into the negative half, so that it can be compared with limits around
// zero: 350 becomes -10. Left at 350, it would be clamped to the upper limit.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

float Within(float angle, Vec2 range) { return math::Clamp(angle, range.x, range.y); }

Vec2 RangeOr(const std::vector<float>& list, Vec2 fallback) {
  return list.size() < 2 ? fallback : Vec2(list[0], list[1]);
}

// A finger that goes up lifts the barrel.
Vec3 AnglesOf(Vec2 pixels) { return {-pixels.y, pixels.x, 0}; }

}  // namespace

REGISTER_COMPONENT(AimController);

void AimController::Describe(Type<AimController>& type) {
  type.Field("m_aimTrans", &AimController::m_aimTrans)
      .Field("m_parentTrans", &AimController::m_parentTrans)
      .Field("m_3dCamera", &AimController::m_3dCamera)
      .Field("scope", &AimController::scope)
      .Method("OnLerpReset", &AimController::OnLerpReset);
}

void AimController::Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot,
                         Ref<PlayerInfo> player, const std::vector<float>& bodyYaw,
                         const std::vector<float>& bodyPitch) {
  curPlayer = std::move(player);
  const bool inRoom = curPlayer->gameType == GameType::ActualCombat;
  // A list with fewer than two entries keeps the current range, which may come from an earlier
  // Init and not from the defaults.
  m_ClampAngleX = inRoom ? kRoomPitch : RangeOr(bodyPitch, m_ClampAngleX);
  m_ClampAngleY = inRoom ? kRoomYaw : RangeOr(bodyYaw, m_ClampAngleY);
  freePitch = {min_x_rot, max_x_rot};
  freeYaw = {min_y_rot, max_y_rot};

  const Global::WeaponType type = curPlayer->weaponType();
  const bool quick = curPlayer->weapon()->id == WeaponChoice::defaultRifltId ||
                     type == Global::WeaponType::Shotgun;
  // This value is static, so it holds for all controllers. The machine gun does not use it;
  // LateUpdate takes CsGunSensitivity for that.
  JoystickSensitivity = quick ? JoystickSensitivity_no_sniper : JoystickSensitivity_sniper_max;
  if (type != Global::WeaponType::Machinegun) EventBus::Broadcast(kBattleEnter, this);
}

void AimController::BeginTouch() {
  m_state = State::BEGIN_TOUCH;
  // Reads the angles back from the weapon, so that the touch continues from where it really
  // points, even if a tween or reset has moved it.
  lastRotation = m_aimTrans ? m_aimTrans->localEuler() : Vec3();
  joystickCenterPos = Orv::Util::InputHelper::TouchPos().xy();
}

void AimController::EndTouch() {
  m_state = State::END_TOUCH;
  velocity = {};
  // A recoil left running would freeze with the touch and go on when the next one begins.
  ResetRecoilVelocity();
}

void AimController::LateUpdate() {
  // Comes before the touch check, because the body must ease back with no finger down as well.
  if (lerpRest) EaseBodyBack();
  if (m_state != State::BEGIN_TOUCH) return;
  if (!curPlayer) return Drift();

  const bool automatic = curPlayer->weaponType() == Global::WeaponType::Machinegun;
  // Comes before the check for touches, so the recoil's clock runs on even in a frame without one.
  if (automatic && mIsRecoilUpdate) UpdateRecoil();
  if (Input::touches().empty()) return;
  const Touch& touch = Input::touches().front();
  if (automatic) {
    Turn(AnglesOf(touch.delta) * kDegreesPerPixel * GamePredata::Instance().CsGunSensitivity +
         mRecoilVelocity);
  } else {
    // A finger held 100 pixels to the right of its start turns the weapon by 100 * 0.05 * 0.04 =
    // 0.2 degrees each frame at the quicker sensitivity.
    Turn(AnglesOf(touch.position - joystickCenterPos) * kDegreesPerPixel * JoystickSensitivity);
  }
}

void AimController::Drift() {
  for (const int axis : {0, 1}) {
    // Speed fades by the frame's share of 2.5 seconds: a frame of 0.025 seconds takes off 1%.
    // Speeds at or below the threshold are left as they are.
    if (std::abs(velocity[axis]) > Approximate)
      velocity[axis] *= 1 - Time::delta() / Resistance_Time;
  }
  if (!Input::touches().empty()) {
    const Vec2 moved =
        Input::touches().front().delta * GamePredata::Instance().HumanRotRatio * axisRevVelocity;
    // The y of axisRevVelocity scales the pitch. It starts at 0, so vertical movement adds nothing
    // until OnPull or OnAim has set it.
    velocity += AnglesOf(moved) * Orv::Util::InputHelper::TouchDeltaRev() * kDriftGain;
  }
  Turn(velocity);
  EventBus::Broadcast(kGrenadeMoveEffect, lastRotation, freePitch.x, freePitch.y);
}

void AimController::Turn(Vec3 degrees) {
  lastRotation += degrees;
  // Must run before the angles are written, because it cuts lastRotation down to the weapon's
  // range. It also needs curHandLike to be set.
  CheckRotRange(curHandLike());
  m_aimTrans->SetLocalEuler(lastRotation);
}

// Splits the wanted angles between weapon and body. With a free yaw of -5 to 5, a wanted 7 leaves
// the weapon at 5 and turns the body by 2, or by -2 for the left hand. What exceeds the body's own
// limits is dropped. Within the free range the excess is zero, so the body keeps its yaw and
// pitch.
void AimController::CheckRotRange(Hand hand) {
  const Vec2 wanted(Signed(lastRotation.x), Signed(lastRotation.y));
  lastRotation.x = Within(wanted.x, freePitch);
  lastRotation.y = Within(wanted.y, freeYaw);
  const Vec2 over = wanted - lastRotation.xy();
  const Vec3 body = m_parentTrans->localEuler();
  // The left hand's rig is mirrored.
  const float yaw = Signed(body.y) + (hand == Hand::RightHand ? over.y : -over.y);
  TurnBody({Within(Signed(body.x) + over.x, m_ClampAngleX), Within(yaw, m_ClampAngleY), 0});
}

void AimController::TurnBody(Vec3 angles) {
  if (!m_3dCamera) return m_parentTrans->SetLocalEuler(angles);
  const Ref<SceneObject> carried = m_3dCamera->object();
  const Ref<SceneObject> home = carried->parent();
  // The camera is made a child of the body just for the turn, so that it swings round the body's
  // pivot, and then goes back to its own parent. This relies on SetParent keeping the world pose.
  carried->SetParent(m_parentTrans);
  m_parentTrans->SetLocalEuler(angles);
  carried->SetParent(home);
}

void AimController::InitOffsetData(float offset_x, float offset_y, float offsetTime) {
  mRecoilOffset = {offset_x, offset_y};
  // One half is for the kick's build-up and one for its fading: 0.2 seconds gives 0.1 each.
  mRecoilOffsetTime = offsetTime / 2;
}

void AimController::ShootWithRecoil() {
  // A shot during an earlier recoil starts again from zero, so kicks do not add up.
  mRecoilVelocity = {};
  mRecoilOffsetDeltaTime = mRecoilOffsetTime;
  mIsRecoilUpdate = true;
}

void AimController::ResetRecoilVelocity() {
  mIsRecoilUpdate = false;
  mRecoilVelocity = {};
}

void AimController::UpdateRecoil() {
  mRecoilOffsetDeltaTime -= Time::delta();
  // The time left runs from plus half to minus half. While it is positive the upward rate grows;
  // after zero the sign flips and the rate shrinks back. With an offset of 1 and halves of 0.1
  // seconds it peaks near 0.1 degrees a frame. The sideways part is drawn afresh each frame.
  mRecoilVelocity.x -= math::Sign(mRecoilOffsetDeltaTime) * mRecoilOffset.y * Time::delta();
  mRecoilVelocity.y = Random::Range(-mRecoilOffset.x, mRecoilOffset.x);
  if (mRecoilOffsetDeltaTime < -mRecoilOffsetTime) ResetRecoilVelocity();
}

void AimController::OnReset() {
  velocity = lastRotation = {};
  m_aimTrans->SetLocalRotation({});
  m_parentTrans->SetLocalEuler(MagicNum::ShooterInitAngle);
}

void AimController::OnLerpReset() {
  velocity = lastRotation = {};
  m_aimTrans->SetLocalRotation({});
  const Vec3 body = m_parentTrans->localEuler();
  // Signed angles make the body take the short way: from 350 towards 0 it turns 10 degrees, not
  // 340.
  oldAngle = {Signed(body.x), Signed(body.y), Signed(body.z)};
  lerpRest = true;
}

void AimController::EaseBodyBack() {
  resetUpdateTime += Time::delta();
  m_parentTrans->SetLocalEuler(
      Lerp(oldAngle, MagicNum::ShooterInitAngle, resetUpdateTime / kEaseBackSeconds));
  // Tested after the write, so the frame that passes the limit still places the body before the
  // easing ends.
  if (resetUpdateTime <= kEaseBackSeconds) return;
  lerpRest = false;
  resetUpdateTime = 0;
}

void AimController::OnFingerCover(float angel_x, float angel_y, float dur) {
  Tween::LocalTurn(m_aimTrans, Quat::Euler(m_aimTrans->localEuler().WithX(angel_x)), dur);
  // Takes the final angles at once, without waiting for the tween. A touch that begins midway
  // reads the weapon's real angles again in BeginTouch.
  lastRotation = {angel_x, angel_y, lastRotation.z};
}

AimController::TargetPlan_Projection AimController::findMiniProjection(bool cal) {
  // Without cal the result of the last search is returned, which may be out of date.
  if (!cal) return nearest;
  nearest = {};
  const Ray sight(eye->position(), scope->position() - eye->position());
  for (const Ref<TargetObject>& target : targetMgr->foundRealTarget(curPlayer->curRound)) {
    if (target->IsDead) continue;
    const Vec3 centre = target->ModelCenter->position();
    const auto behind =
        Physics::Raycast(Ray(centre, centre - sight.origin), Distance(centre, sight.origin));
    if (behind && behind->collider->object()->tag() == "Target") continue;
    // The miss is measured where the line of sight crosses the plane through the target's centre
    // that faces the world's forward axis. A line that does not meet the plane rules the target
    // out.
    const std::optional<float> along = Plane(Vec3::Forward(), centre).Raycast(sight);
    if (!along) continue;
    const float distance = Distance(sight.PointAt(*along), centre);
    if (distance < nearest.min_distance) nearest = {distance, target};
  }
  // If no target qualifies, the distance is infinite and nearTarObj is empty; autoAiming must not
  // be given such a result.
  return nearest;
}

Vec3 AimController::autoAiming(const TargetPlan_Projection& projection) const {
  const Vec3 from = eye->position();
  // Both directions point back towards the eye; reversing the two together leaves the rotation
  // between them unchanged. Roll is dropped from the result.
  const Vec3 turn =
      Quat::FromTo(from - scope->position(), from - projection.nearTarObj->ModelCenter->position())
          .euler();
  return {Signed(turn.x), Signed(turn.y), 0};
}
