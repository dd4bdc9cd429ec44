// What the camera shows when the flight is over, and how it ends the shot.
#include "engine/messaging/event_bus.h"
#include "engine/physics/collider.h"
#include "game/app/app.h"
#include "game/app/kit/object_pool.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/battle_stage.h"
#include "game/data/profile/player.h"
#include "game/services/contrast_test.h"
#include "game/services/pyx_ext.h"
#include "game/shooting/aiming/magic_num.h"
#include "game/shooting/cameras/ease.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/cameras/stopwatch.h"
#include "game/shooting/flight/arrow_object.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

namespace {

using enum Global::WeaponType;
namespace constants = Tarsk::GlobalConstans;

// The camera glides to this far in front of the impact.
constexpr float kStandOff = 10;
// Offsets for Beside, to the right, up and ahead: 1 to the left of the target and 12 short of it.
constexpr Vec3 kHitCloseUp{-1, 0, -12};
constexpr Vec3 kMissCloseUp{-1, 0, -22};
constexpr float kHoldSeconds = 1;
constexpr float kBriefSeconds = 0.5f;
constexpr float kMachinegunHoldSeconds = 0.01f;
constexpr float kFallSeconds = 1;
constexpr float kMissGlideSeconds = 0.7f;
// A miss into ground or water is looked at only when it is no deeper than this.
constexpr float kNearMissDepth = 250;
constexpr float kMaxSplashDelay = 0.2f;

bool IsBrisk(const ShootData& data) {
  return pellam::ContrastTest::fastShooting || data.weaponType == Shotgun;
}

bool HoldsArrows(EnvMaterials surface) {
  using enum EnvMaterials;
  // PutAway fixes a projectile to the collider it hit only for these surfaces.
  return surface == wood || surface == sand || surface == cloth || surface == brick;
}

std::string_view SoundOf(EnvMaterials surface) {
  switch (surface) {
    case EnvMaterials::grass:
      return constants::SE_MISSGRASS;
    case EnvMaterials::rock:
      return constants::SE_MISS_ROCKS;
    case EnvMaterials::wood:
      return constants::SE_MISS_WOOD;
    case EnvMaterials::sand:
      return constants::SE_MISS_WALL;
    default:
      // Other surfaces, such as cloth and brick, have no sound; PlaySurface tests for the empty
      // name and shows the splash silently.
      return {};
  }
}

void PlaySurface(EnvMaterials surface, Vec3 point) {
  const auto pool = Tarsk::ObjectPool::Instance();
  if (!pool) return;
  // The enumerator's name is both the pool's key and the prefab's file name, so the two must be
  // renamed together.
  const Ref<SceneObject> splash = pool->Pop(Tarsk::ObjectPool::PoolType::Normal, EnumName(surface),
                                            Format("Prefabs/Effect/{0}", EnumName(surface)));
  if (!splash) return;
  const Ref<DelayDisable> effect = splash->GetComponent<DelayDisable>();
  effect->usePool = true;
  effect->PlayEff(point);
  if (!SoundOf(surface).empty()) PlaySound(SoundOf(surface));
}

// A special bullet is gone even when it hits nothing.
void SpendLevelItem() {
  BattleDataSource& battle = BattleDataSource::Instance();
  const int item = battle.activeLevelItemID;
  // Ids below 1 mean that no item is active.
  if (item < 1) return;
  EventBus::Broadcast(kLevelItemSelect, false);
  pellam::PyxExt::LogConsumeLevelItem(item, "HitNull");
  Profile().ConsumeLevelItem(item);
  EventBus::Broadcast(kLevelItemRefresh, item);
  // Cleared last, after the item has been logged and consumed, so that the next shot does not
  // count as special.
  battle.activeLevelItemID = battle.wantBuyLevelItemID = 0;
}

}  // namespace

void LocalMoveCamera::OnCollision(const Ref<TargetObject>& target, const Ref<ArrowObject>& arrow,
                                  const ShootDataPtr& data, const Ref<TargetManager>& targetMgr) {
  // Set before anything else, because the FollowHalf and straight tracks run only while the status
  // is Track.
  curStatus = status::Focus;
  // A miss still needs the target manager, which supplies the depth limit.
  if (!target) return OnMiss(arrow, data, targetMgr->get_Max_Tractor_Z());

  // The depth depends on whether the target stops the projectile. If it does and the last hit is
  // at z 120, the limit is 110; if it stops it without a recorded hit, the manager's maximum
  // applies; if the projectile flies on, Min_Target_Z does.
  const bool stopped = target->IsStopArrowMoving();
  float depth = targetMgr->Min_Target_Z;
  if (stopped)
    depth = data->getHited() ? data->getFinalHitTarget()->hitRealPos.z - kStandOff
                             : targetMgr->get_Max_Tractor_Z();
  m_arrowHeadTrans = arrow->m_transHeader;
  m_targetLength = arrow->CurrArrowLength();
  // The ride must end before the impact task takes over, since some rides do not look at the
  // status and would go on moving the camera.
  CorTrack.Stop();
  StartTask(coUpdateCollisionMoveTarget(data, arrow, depth));
  if (stopped) {
    arrow->PlayHitAnimation(*data);
    if (const ShootResultPtr hit = data->getFinalHitTarget())
      target->sparkleOnCollision(arrow, hit->hitScoreIndex);
  }
  arrow->stopArrowEffect(ArrowState::fly);
  arrow->ResetParent();
  // A machine gun broadcasts neither this nor kShootMiss; its flights are reported through
  // CameraTrackFinished alone.
  if (data->weaponType != Machinegun) EventBus::Broadcast(kShootDone, depth, stopped);
}

void LocalMoveCamera::OnMiss(const Ref<ArrowObject>& arrow, const ShootDataPtr& data, float depth) {
  StartTask(coUpdateMiss(data, arrow, depth));
  if (data->weaponType != Machinegun) EventBus::Broadcast(kShootMiss, depth);
  // Runs for every weapon, the machine gun included.
  SpendLevelItem();
}

Task LocalMoveCamera::coUpdateCollisionMoveTarget(ShootDataPtr data, Ref<ArrowObject> arrowObj,
                                                  float depth) {
  // The task holds its own references to the data and the projectile, as it outlives the call that
  // started it. The target is taken before the first wait.
  const Ref<TargetObject> target = arrowObj->final_to;
  const bool automatic = data->weaponType == Machinegun;
  const bool brisk = IsBrisk(*data) || automatic;
  ShowEffect(false);
  playMaterialSE(*data, arrowObj);
  co_await (brisk ? EndOfFrame() : RealSeconds(MagicNum::TRACK_CAMERA_START_DELAY));

  const bool noTrack = data->getHited() && data->containPenetrative;
  // The machine gun has to be tested first, because it also counts as brisk and would otherwise be
  // held for 0.5 seconds instead of 0.01.
  const float hold = automatic          ? kMachinegunHoldSeconds
                     : noTrack || brisk ? kBriefSeconds
                                        : kHoldSeconds;
  const float glide = IsBrisk(*data) ? kBriefSeconds : MagicNum::TRACK_CAMERA_TRACK_DURATION;
  // Read after the wait, so that the glide begins where the camera now stands.
  const Vec3 lastPos = object()->position();
  // Backs off by the projectile's length along the shot, then by 10 along the world's z. For a
  // target at z 100, a length of 2 and a shot straight ahead, the goal is at z 88.
  const Vec3 goal = m_targetPos - m_direction * m_targetLength - Vec3(0, 0, kStandOff);
  const Ref<SceneObject> head = m_arrowHeadTrans;
  if (_followActive) CloseUpShot(kHitCloseUp, *data);

  for (const Stopwatch clock; clock.elapsed() < hold;) {
    // Waiting at the top gives each pass a frame of its own, even those that continue early.
    co_await NextFrame();
    if (noTrack) continue;
    // With the head gone or inactive there is nothing left to show, and the hold is cut short.
    if (!head || !head->activeSelf()) break;
    if (m_trackMethod != TrackMethod::FollowHalf) continue;
    // Squared time makes the glide start gently. With a glide of 0.5, half a second gives 0.25 /
    // 0.5 = 0.5 progress, which CubicOut turns into 0.875 of the way.
    const float eased = Ease::CubicOut(1, clock.elapsed() * clock.elapsed(), glide, 0);
    MoveNoDeeperThan(Lerp(lastPos, goal, eased), brisk ? math::kInfinity : depth);
  }

  if (target && target->IsDead) {
    // A dead target puts off the report by a second, during which the camera stays where it is.
    CallAfter(kFallSeconds, Bind([this] { CameraTrackFinished(); }));
  } else {
    CameraTrackFinished();
  }
}

Task LocalMoveCamera::coUpdateMiss(ShootDataPtr data, Ref<ArrowObject> arrowObj, float depth) {
  const bool low =
      data->targetType == HitObjectType::SelfWater || data->targetType == HitObjectType::Ground;
  // A ground miss that ends at z 180 is watched at m_targetPos, one at z 300 at m_windPos.
  const Vec3 lookPoint = low && m_windPos.z <= kNearMissDepth ? m_targetPos : m_windPos;
  const Vec3 lastPos = object()->position();
  playMaterialSE(*data, arrowObj);
  if (_followActive) CloseUpShot(kMissCloseUp, *data);

  for (const Stopwatch clock; clock.elapsed() < MagicNum::TRACK_CAMERA_MISS_TARGET_DURATION;) {
    co_await NextFrame();
    if (m_trackMethod != TrackMethod::FollowHalf) continue;
    const float eased = Ease::CubicOut(1, clock.elapsed(), kMissGlideSeconds, 0);
    object()->LookAt(Lerp(m_lastLookAtPos, lookPoint, eased));
    // Aims for a point 10 short of the one looked at, and eases both over the same 0.7 seconds so
    // that turn and move finish together.
    MoveNoDeeperThan(Lerp(lastPos, lookPoint - m_direction * kStandOff, eased), depth);
  }
  // The projectile may have been destroyed during the wait.
  if (arrowObj) PutAway(arrowObj, *data);
  CameraTrackFinished();
}

void LocalMoveCamera::PutAway(const Ref<ArrowObject>& arrow, const ShootData& data) {
  if (data.targetType == HitObjectType::Ground || data.targetType == HitObjectType::Wall) {
    attachToField(arrow);
  } else if (data.targetType != HitObjectType::Target) {
    arrow->restoreTrans();
    arrow->ResetParent();
  } else if (HoldsArrows(data.targetMat) && arrow->bRef && data.collider) {
    // As a child of what it hit, the projectile moves along with it. On other surfaces of a target
    // its parent is left alone.
    arrow->object()->SetParent(data.collider->object());
  }
  arrow->stopArrowEffect(ArrowState::fly);
}

void LocalMoveCamera::attachToField(const Ref<ArrowObject>& ao) {
  const Ref<SceneObject> field = BattleStage::Current().goField;
  if (field && ao->bRef) ao->object()->SetParent(field->Find("ground"));
}

void LocalMoveCamera::playMaterialSE(const ShootData& shootData, const Ref<ArrowObject>& arrowObj) {
  arrowObj->StopArrowRotate();
  const EnvMaterials surface = shootData.targetMat;
  if (surface == EnvMaterials::None || surface == EnvMaterials::miss) return;
  for (const ShootResultPtr& hit : shootData.listResults) {
    // One target that stops the projectile is enough to suppress the splash; the rotation has been
    // stopped by then in any case.
    if (hit->targetObject && hit->targetObject->IsStopArrowMoving()) return;
  }
  const Vec3 point =
      shootData.fireDestPos + Vec3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
  // The delayed call carries copies of the surface and point and does not use this camera, so it
  // can run after the camera is gone.
  CallAfter(
      Random::Range(0, kMaxSplashDelay),
      Detached([](auto surface, auto point) { PlaySurface(surface, point); }, surface, point));
}
