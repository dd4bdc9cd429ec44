// The tracks that the camera takes while a projectile flies.
#include "game/shooting/cameras/local_move_camera.h"

#include "engine/render/camera.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/shooting/aiming/magic_num.h"
#include "game/shooting/cameras/stopwatch.h"
#include "game/shooting/flight/motion_model.h"
#include "game/targets/object/target_object.h"

namespace {

using MagicNum::TRACK_DISTANCE;

// Offsets from the line of the shot: right, up, ahead.
constexpr Vec3 kFollowOffset{-4, 4, -18};
constexpr Vec3 kParallelStart{-4, 4, -5};
constexpr Vec3 kParallelEnd{-8, 8, -TRACK_DISTANCE};
// Added along the world's x axis by coMoveUpdate1, not turned to the shot as the offsets above are
// by Beside.
constexpr float kCurveAside = 5;
// How far a frame takes the camera once it is as deep as it should go.
constexpr float kCreep = 0.1f;

// The camera must stop short of a large animal.
float ReachOfLastTarget(const ShootData& data) {
  // Gives 0 when nothing was hit or the last target has no normalBehavior, so the ride may then
  // cover the whole length.
  const ShootResultPtr last = data.getFinalHitTarget();
  return last && last->targetObject && last->targetObject->normalBehavior
             ? last->targetObject->normalBehavior->GetOffset()
             : 0;
}

}  // namespace

REGISTER_COMPONENT(LocalMoveCamera);

void LocalMoveCamera::Describe(Type<LocalMoveCamera>& type) {
  type.Field("trackBulletEffect", &LocalMoveCamera::trackBulletEffect)
      .Field("ride", &LocalMoveCamera::ride)
      .Field("m_startAddHeight", &LocalMoveCamera::m_startAddHeight)
      .Field("m_startSide_MinRange", &LocalMoveCamera::m_startSide_MinRange)
      .Field("m_startSideRange", &LocalMoveCamera::m_startSideRange)
      .Field("m_destAddHeight", &LocalMoveCamera::m_destAddHeight)
      .Field("m_destSideRange", &LocalMoveCamera::m_destSideRange);
}

void LocalMoveCamera::OnCreate() {
  m_camera = object()->GetOrAddComponent<Camera>();
  m_camera->nearPlane = 1;
  m_camera->SetEnabled(false);
}

void LocalMoveCamera::OnReset() {
  // Until the status is None again, both OnTrackEx overloads ignore new flights.
  curStatus = status::None;
  CorTrack.Stop();
  // Goes back to the place last stored by SetOriginalPos, which therefore has to be called before
  // the first reset.
  object()->SetPosition(original_world_Pos);
  m_camera->SetEnabled(false);
  ShowEffect(false);
}

void LocalMoveCamera::ShowEffect(bool shown) const {
  if (trackBulletEffect) trackBulletEffect->SetActive(shown);
}

void LocalMoveCamera::OnTrackEx(const ShootDataPtr& data, const Ref<SceneObject>& arrowHead,
                                bool followActive) {
  s_data = data;
  _followActive = followActive;
  if (curStatus != status::None) return;

  curStatus = status::Track;
  m_arrowHeadTrans = arrowHead;
  m_startPos = data->firePos;
  m_windPos = data->fireDestPos;
  // A shot that goes through all it hits is followed to the first.
  const ShootResultPtr first =
      data->getHited() && data->onlyPenetrates() ? data->listResults.front() : nullptr;
  m_targetPos = first ? first->hitRealPos : data->fireDestPos;
  // Halfway between the ends, the middle point makes the curved track straight for a shot followed
  // to its first hit; other shots keep their own control point.
  m_midPos = first ? (m_startPos + m_targetPos) / 2 : data->controlPos;
  m_moveTime = first ? first->hitTime : data->hitTime;
  m_direction = (m_targetPos - m_startPos).normalized();

  // A machine gun leaves with this value and no track, so neither CloseUpShot nor the glides after
  // the impact will move the camera for it.
  m_trackMethod = TrackMethod::Invalid;
  if (data->weaponType == Global::WeaponType::Machinegun) return;
  _followActive = followActive && data->isLongHit();
  if (data->isLongHit() && data->weaponType != Global::WeaponType::Shotgun) {
    CorTrack = StartTask(RideAlong());
  } else {
    // Shotguns come here even on a long hit, as do all short shots of the other weapons that get
    // this far.
    LookFromStart();
  }
}

void LocalMoveCamera::OnTrackEx(float fVelocity, float max_height,
                                const Ref<SceneObject>& arrowHead, Vec3 startPos, Vec3 destPos,
                                Vec3 destPosWind, float MaxDis) {
  if (curStatus != status::None) return;
  curStatus = status::Track;
  m_arrowHeadTrans = arrowHead;
  m_windPos = destPosWind;
  m_direction = (destPos - startPos).normalized();
  // The offsets here lie along the world's axes, while coMoveUpdateFollowHalf turns the same
  // offsets to the shot through Beside.
  m_startPos = startPos + StartOffset(0);
  m_targetPos = destPos + DestOffset(0);
  // The extra TRACK_DISTANCE lengthens the move beyond the flight itself: at speed 100, a shot of
  // 200 takes 2 seconds plus TRACK_DISTANCE / 100. The speed must be above zero.
  m_moveTime = (Distance(startPos, destPos) + TRACK_DISTANCE) / fVelocity;
  m_fGroundMaxHeight = max_height + MagicNum::TRACT_CAMERA_OFFSET_HEIGHT;
  CorTrack = StartTask(MoveStraight(MaxDis));
}

Vec3 LocalMoveCamera::StartOffset(float ahead) const {
  // Each call draws a new side offset, 4 to 8 to the left by default, so a track must take it once
  // and keep it; drawn every frame, it would make the camera jitter.
  return {Random::Range(-m_startSideRange, -m_startSide_MinRange), m_startAddHeight, ahead};
}

Vec3 LocalMoveCamera::DestOffset(float ahead) const {
  return {Random::Range(-m_destSideRange, 0), m_destAddHeight, ahead};
}

Vec3 LocalMoveCamera::Beside(Vec3 point, Vec3 offset) const {
  // Turns an offset of right, up and ahead into world axes, so that -18 ahead means 18 behind the
  // point whichever way the shot goes. m_direction must be set first.
  return point + Quat::LookRotation(m_direction) * offset;
}

void LocalMoveCamera::WatchHead() {
  // The last position is kept so that the camera has something to look at once the head is gone.
  // coUpdateMiss also starts its turn from it.
  if (m_arrowHeadTrans) m_lastLookAtPos = m_arrowHeadTrans->position();
  object()->LookAt(m_lastLookAtPos);
}

void LocalMoveCamera::MoveNoDeeperThan(Vec3 wanted, float depth) {
  wanted.y = std::max(wanted.y, m_fGroundMaxHeight);
  // Past the depth the camera is not stopped but creeps from where it stands: with depth 100 and a
  // wanted z of 130, this call moves it 0.1 towards that point. The step is per call, not per
  // second.
  object()->SetPosition(wanted.z <= depth ? wanted
                                          : MoveTowards(object()->position(), wanted, kCreep));
}

void LocalMoveCamera::LookFromStart() {
  // Look is the one method that CloseUpShot accepts. No task runs, so the camera stays put until
  // the impact.
  m_trackMethod = TrackMethod::Look;
  object()->SetPosition(m_startPos);
  object()->LookAt(m_targetPos);
}

Task LocalMoveCamera::RideAlong() {
  // Parallel and Curve report Follow as well, which keeps them out of the glides that the impact
  // code reserves for FollowHalf.
  m_trackMethod = ride == Ride::FollowHalf ? TrackMethod::FollowHalf : TrackMethod::Follow;
  switch (ride) {
    case Ride::FollowHalf:
      return coMoveUpdateFollowHalf();
    case Ride::Parallel:
      return coMoveUpdateParallel();
    case Ride::Curve:
      return coMoveUpdate1();
    case Ride::Follow:
      break;
  }
  return coMoveUpdateFollow();
}

Task LocalMoveCamera::coMoveUpdateFollow() {
  const Ray line(Beside(m_startPos, kFollowOffset), m_direction);
  const float length = Distance(m_startPos, m_targetPos);
  const float stopAt = length - ReachOfLastTarget(*s_data);
  const auto motion = Tarsk::MotionModel::ForShot(length, m_moveTime);
  for (const Stopwatch clock;; co_await NextFrame()) {
    const float travelled = motion.GetMoveDistance(clock.elapsed());
    // Capping the distance keeps the camera clear of the last target. With a length of 100 and a
    // reach of 15 it stops after 85, which is 67 along the shot because it began 18 behind, and
    // goes on watching until the time is up.
    object()->SetPosition(line.PointAt(std::min(travelled, stopAt)));
    WatchHead();
    if (clock.elapsed() >= m_moveTime) break;
  }
}

Task LocalMoveCamera::coMoveUpdateFollowHalf() {
  const Vec3 start = Beside(m_startPos, StartOffset(MagicNum::TRACT_CAMERA_OFFSET_Z));
  const Vec3 dest = Beside(m_targetPos, DestOffset(-TRACK_DISTANCE));
  // OnMiss does not stop CorTrack, so this test ends the ride once the status becomes Focus.
  // Otherwise the ride and the glide in coUpdateMiss would both set the position.
  for (const Stopwatch clock; curStatus == status::Track; co_await NextFrame()) {
    object()->SetPosition(Lerp(start, dest, clock.ShareOf(m_moveTime)));
    WatchHead();
    if (clock.elapsed() >= m_moveTime) break;
  }
}

Task LocalMoveCamera::coMoveUpdateParallel() {
  for (const Stopwatch clock;; co_await NextFrame()) {
    const float share = clock.ShareOf(m_moveTime);
    // Squaring the share makes a slow start: after half the time the camera has covered a quarter
    // of the way.
    object()->SetPosition(
        Lerp(Beside(m_startPos, kParallelStart), Beside(m_targetPos, kParallelEnd), share * share));
    WatchHead();
    if (share >= 1) break;
  }
}

Task LocalMoveCamera::coMoveUpdate1() {
  // The three points are moved in place, so from here on m_targetPos is no longer the point of
  // impact. This track sets only the position and leaves the camera's rotation as it was.
  m_startPos += {kCurveAside, 0, -TRACK_DISTANCE};
  m_midPos += {0, MagicNum::TRACT_CAMERA_OFFSET_HEIGHT, -TRACK_DISTANCE};
  m_targetPos.z -= TRACK_DISTANCE;
  for (float elapsed = 0;; elapsed += Time::delta()) {
    object()->SetPosition(
        Bezier(m_startPos, m_midPos, m_targetPos, math::InverseLerp(0, m_moveTime, elapsed)));
    if (elapsed >= m_moveTime) break;
    co_await NextFrame();
  }
}

Task LocalMoveCamera::MoveStraight(float maxDepth) {
  // Sets the starting place outright, because MoveNoDeeperThan may creep from the current
  // position, which could still be that of an earlier shot.
  object()->SetPosition(m_startPos);
  for (float elapsed = 0; curStatus == status::Track; elapsed += Time::delta()) {
    MoveNoDeeperThan(Lerp(m_startPos, m_targetPos, math::InverseLerp(0, m_moveTime, elapsed)),
                     maxDepth);
    WatchHead();
    if (elapsed >= m_moveTime) break;
    co_await NextFrame();
  }
}

void LocalMoveCamera::CloseUpShot(Vec3 offset, const ShootData& sd) {
  if (m_trackMethod != TrackMethod::Look || sd.isFriutHitted() ||
      sd.targetMat == EnvMaterials::miss)
    return;
  // Clearing the method allows one close-up for each flight.
  m_trackMethod = TrackMethod::Invalid;
  object()->SetPosition(Beside(m_targetPos, offset));
  object()->LookAt(m_targetPos);
}
