/*
 * Flies a projectile along a shot whose hits and times are already known, then settles it.
 * Assemble finds the model's nodes before anything else is used. Shoot frees the object from the
 * bow, and coUpdateBezierMove then positions it from elapsed time, sends due hits through Replay
 * and finishes in Land. Afterwards PlayHitAnimation can attach it to final_to, or ResetParent can
 * take a free one back to m_parent.
 */
#include "game/shooting/flight/arrow_object.h"

#include "engine/anim/animation.h"
#include "engine/messaging/event_bus.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/app/app.h"
#include "game/app/global_constans.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/creatures/scenery/destruction.h"
#include "game/data/local/player_proxy.h"
#include "game/shooting/aiming/magic_num.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/cameras/stopwatch.h"
#include "game/shooting/effects/arrow_scar.h"
#include "game/shooting/effects/bullet_controller.h"
#include "game/shooting/flight/arrow_alert.h"
#include "game/shooting/flight/arrow_manager.h"
#include "game/shooting/flight/motion_model.h"
#include "game/shooting/shot/shot_hits.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "game/targets/shadows/shadow_projector.h"
#include "game/targets/special/falling_targets.h"

namespace {

constexpr char kSpinClip[] = "Arrow_Rotate";
constexpr char kHitClip[] = "Hit";
// A bullet that the camera rides with is drawn this many times its size.
constexpr float kFollowedBulletScale = 20;
// A shot into ground or water whose middle is no deeper than this flies on past its last hit.
constexpr float kNearGroundDepth = 200;
constexpr Vec3 kPassThroughView{-5, 2, -10};
constexpr float kBounceForce = 1000;
constexpr float kTargetBounceForce = 50;

bool IsHard(EnvMaterials surface) {
  return surface == EnvMaterials::rock || surface == EnvMaterials::metal ||
         surface == EnvMaterials::concrete;
}

// A part that falls off, or scenery that breaks, would leave the projectile hanging in the air.
bool LeavesNoMark(TargetObject& target, const Ref<Collider>& struck) {
  const auto dropper = target.aniPlayer.As<FeituDropArmController>();
  const auto breakable = target.aniPlayer.As<destruction>();
  return (dropper && dropper->IsHitDropPart(struck)) ||
         (breakable && breakable->HiddenScarInTheMomentOfHit);
}

}  // namespace

REGISTER_COMPONENT(ArrowObject);

void ArrowObject::Assemble(const Ref<SceneObject>& model, const ArrowCfg& cfg) {
  m_objShape = model;
  m_transHeader = model->FindDescendant(cfg.HeadNodeName);
  m_transHeaderTail = model->FindDescendant(cfg.HeadTailName);
  arrowTail = model->FindDescendant("pistolTrail");
  m_aniShape = model->ComponentInChildren<Animation>();
  m_rigid = model->ComponentInChildren<RigidBody>();
  if (m_rigid) m_rigid->useGravity = false;
  SetArrowGo(model->ComponentInChildren<Collider>());
  const Ref<SceneObject> centre = model->FindDescendant(cfg.CenterNodeName);
  // The centre node counts as the middle, so a head 0.4 away gives a length of 0.8. If either node
  // is missing, the length stays 0.
  if (m_transHeader && centre)
    m_fLength = 2 * Distance(centre->position(), m_transHeader->position());
}

void ArrowObject::SetArrowGo(const Ref<Collider>& col) {
  if (!col) return;
  m_mcollider = col;
  col->SetEnabled(false);
  // These children are the effects that Dress shows for a long hit only.
  colliderEffect = col->object()->children();
  col->object()->SetActive(false);
}

// The offset is in this object's local space, so it has to be rotated before it is used in the
// world.
Vec3 ArrowObject::getHeadDiffPosFromCenter() const {
  return m_transHeader ? object()->PointToLocal(m_transHeader->position()) : Vec3();
}

Vec3 ArrowObject::getHeadTailDiffPosFromCenter() const {
  return m_transHeader && m_transHeaderTail ? object()->PointToLocal(m_transHeaderTail->position())
                                            : Vec3();
}

ShootResultPtr ArrowObject::getNextHitTarget(int index, const ShootData& data) {
  // Null past the last hit tells the flight loop that nothing is left to replay.
  return index < std::ssize(data.listResults) ? data.listResults[index] : nullptr;
}

void ArrowObject::Shoot(const ShootDataPtr& data, const Ref<TargetManager>& targetMgr,
                        const Ref<LocalMoveCamera>& cam) {
  mCam = cam;
  // A shared projectile may be fired again while it is already detached; the earlier parent must
  // then be kept, or ResetParent would have nowhere to return it.
  if (object()->parent()) m_parent = object()->parent();
  object()->SetParent(nullptr);
  // Resetting after the detach keeps the size in flight independent of the scale of the bow's
  // nodes.
  object()->SetLocalScale(1);
  object()->SetPosition(data->firePos);
  object()->LookAt(data->fireDirectDestPos);
  Dress(*data);
  object()->SetActive(true);
  // The machine gun's bullets share one projectile. When the first lands and hides it, the others
  // must still arrive, so the camera hosts the flight.
  cam->StartTask(coUpdateBezierMove(data, final_to, targetMgr));
}

void ArrowObject::Dress(const ShootData& data) {
  const bool showArrowEffect = data.isLongHit();
  // A bounce on the previous shot left the body to physics. It has to be kinematic again before
  // its pose is reset, or it would drift from the scripted path.
  if (m_rigid) m_rigid->kinematic = true;
  m_objShape->ResetLocalPose();
  if (bullet) {
    bullet->bulletModel->SetLocalScale(showArrowEffect ? kFollowedBulletScale : 1);
    bullet->bulletModel->SetActive(!data.shootsArrow());
  }
  if (!m_mcollider) return;
  // The collider stays off in flight even when its object is shown, since the hits are already
  // decided. It comes on only for a bounce.
  m_mcollider->SetEnabled(false);
  m_mcollider->object()->SetActive(data.shootsArrow());
  for (const Ref<SceneObject>& effect : colliderEffect) effect->SetActive(showArrowEffect);
}

Task ArrowObject::coUpdateBezierMove(ShootDataPtr data, Ref<TargetObject> target,
                                     Ref<TargetManager> targetMgr) {
  KilnAnimUtility::SetSpeed(m_aniShape, kSpinClip, Tarsk::GlobalConstans::ArrowRotateSpeed);
  const bool endsLow =
      data->targetType == HitObjectType::Ground || data->targetType == HitObjectType::SelfWater;
  // For ground and water the depth of controlPos decides: at 150 or exactly 200 the flight ends at
  // fireDirectDestPos, at 250 at fireDestPos. Other target types use fireDestPos at any depth.
  const Vec3 endPos = endsLow && data->controlPos.z <= kNearGroundDepth ? data->fireDirectDestPos
                                                                        : data->fireDestPos;
  const Ray line(data->firePos, endPos - data->firePos);
  const auto motion = Tarsk::MotionModel::ForShot(Distance(data->firePos, endPos), data->totalTime);
  const Stopwatch clock;

  for (int index = 0;;) {
    co_await NextFrame();
    // The camera hosts this task, so the projectile or the target manager can be gone after any
    // wait.
    if (!alive() || !targetMgr) co_return;
    const float elapsed = clock.elapsed();
    object()->SetForward(line.direction);
    object()->SetPosition(line.PointAt(motion.GetMoveDistance(elapsed)));
    const ShootResultPtr due = getNextHitTarget(index, *data);
    // At most one hit is replayed per frame, in list order. With hits at 0.30 and 0.31, a frame at
    // 0.32 replays the first and the next frame the second.
    if (due && elapsed >= due->hitTime) Replay(data, index++, targetMgr);
    // Landing needs both the shot's time to have passed and the list to be used up, so a long
    // frame can't swallow a hit.
    if (elapsed > data->hitTime && !getNextHitTarget(index, *data)) break;
  }
  // Another flight sharing this projectile may have changed the field meanwhile; Land and
  // PlayHitAnimation read it from there.
  final_to = target;
  Land(data, endPos, targetMgr);
}

void ArrowObject::Replay(const ShootDataPtr& data, int index, const Ref<TargetManager>& targetMgr) {
  const ShootResultPtr hit = data->listResults[index];
  const Ref<TargetObject> target = targetMgr->FindObject(data->round, hit->id);
  // A target that can't be found is skipped. The index has already moved on, so the flight isn't
  // held up.
  if (!target) return;
  ApplyHit(*target, data, hit, index);
  if (index == 0 && data->onlyPenetrates()) mCam->CloseUpShot(kPassThroughView, *data);
}

void ArrowObject::Land(const ShootDataPtr& data, Vec3 endPos, const Ref<TargetManager>& targetMgr) {
  if (arrowTail) arrowTail->SetActive(false);
  // The projectile takes its final pose first, so the camera's OnCollision receives it where it
  // came to rest.
  tryPhysicalCollision(data->targetMat, data->targetType, data->getHited(), endPos);
  mCam->OnCollision(final_to, this, data, targetMgr);
  KilnAnimUtility::SetSpeed(m_aniShape, kSpinClip, MagicNum::ARROW_FLIGHT_ROTATE_SPEED);
  if (data->weaponType != Global::WeaponType::Shotgun) EventBus::Broadcast(kPlay);
  // The animals of a new player's first levels take no fright.
  if (Orv::Data::PlayerProxy::instance().maxlevel() > 1) EventBus::Broadcast(kAlertBatch);
}

void ArrowObject::tryPhysicalCollision(EnvMaterials hitted, HitObjectType objType,
                                       bool hitRealTarget, Vec3 endPos) {
  // This puts the head, not the centre, on endPos: with no rotation, a head 0.4 ahead on z and an
  // end at z = 10, the object sits at 9.6.
  object()->SetPosition(endPos - object()->rotation() * getHeadDiffPosFromCenter());
  // A real hit ends here and never bounces. With a tail offset of 0.3 on z, the model goes to
  // -0.15 in a target but to +0.15 before a bounce.
  if (hitRealTarget) return m_objShape->SetLocalPosition(-getHeadTailDiffPosFromCenter() / 2);

  const bool solid = objType == HitObjectType::Ground || objType == HitObjectType::Wall ||
                     objType == HitObjectType::Target;
  // Dress activates the collider's object for arrows alone, so a bullet stays where it struck,
  // even on rock.
  if (!solid || !IsHard(hitted) || !m_rigid || !m_mcollider || !m_mcollider->object()->activeSelf())
    return;
  m_objShape->SetLocalPosition(getHeadTailDiffPosFromCenter() / 2);
  m_rigid->useGravity = true;
  // A kinematic body ignores forces, so this has to come before AddForce.
  m_rigid->kinematic = false;
  m_mcollider->SetEnabled(true);
  m_rigid->AddForce({0, 0, objType == HitObjectType::Target ? kTargetBounceForce : kBounceForce});
}

void ArrowObject::PlayHitAnimation(const ShootData& data) {
  StopArrowRotate();
  const bool automatic = data.weaponType == Global::WeaponType::Machinegun;
  // For the machine gun, an obstacle's result takes precedence over the final hit.
  const ShootResultPtr obstacle = automatic ? GetObstacleHitTarget(data) : nullptr;
  const ShootResultPtr hit = obstacle ? obstacle : data.getFinalHitTarget();
  if (!hit || !hit->hitCollider || !final_to) return;

  final_to->attachArrow(this, hit->hitCollider);
  // The effects kept in colliderEffect sit under this object, so hiding it also hides them.
  if (m_mcollider) m_mcollider->object()->SetActive(false);
  if (shadowTarget) shadowTarget->object()->SetParent(object());
  if (obstacle) object()->SetPosition(hit->hitRealPos);
  // Automatic fire stops here: it shows no scar, and the projectile stays visible even when the
  // struck part drops off.
  if (automatic) return;
  if (LeavesNoMark(*final_to, hit->hitCollider)) {
    object()->SetActive(false);
  } else if (scar) {
    scar->showScar(hit->hitRealPos, hit->hitNormal, data.weaponId);
  }
}

void ArrowObject::ResetParent() {
  // With a parent, it is either stuck in something or already back in the bow, and is left there.
  if (object()->parent()) return;
  object()->SetParent(m_parent);
  object()->SetActive(false);
}

void ArrowObject::stopArrowEffect(ArrowState state) {
  if (bRef && arrowFx) arrowFx->stopArrowFx(state);
}

void ArrowObject::PlayArrowFlight() {
  if (bullet) return;
  KilnAnimUtility::SetSpeed(m_aniShape, kSpinClip, MagicNum::ARROW_FLIGHT_ROTATE_SPEED);
  KilnAnimUtility::SafePlay(m_aniShape, kSpinClip);
}

void ArrowObject::StopArrowRotate() {
  // Switching to the hit clip is what ends the spin.
  if (!bullet) KilnAnimUtility::SafePlay(m_aniShape, kHitClip);
}

void ArrowObject::ReadyOnAnimation() {
  if (bullet || !m_aniShape) return;
  // Restarting before the stop rewinds the clip, so the arrow doesn't rest at the angle where its
  // last spin ended.
  m_aniShape->Restart(kSpinClip);
  m_aniShape->Stop();
}

void ArrowObject::keepTrans() {
  // The pose is kept in world space, so restoring it cancels any movement of the parent in
  // between.
  bPos = object()->position();
  bRotation = object()->rotation();
}

void ArrowObject::restoreTrans() {
  if (!bRef) return;
  object()->SetPosition(bPos);
  object()->SetRotation(bRotation);
}
