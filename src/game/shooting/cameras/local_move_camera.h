#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"
#include "game/battle/state/shoot_data.h"

namespace engine {
class Camera;
}
class ArrowObject;

inline constexpr EventName<float, bool> kShootDone{"SHOOT_DONE"};
inline constexpr EventName<float> kShootMiss{"SHOOT_MISS"};

// Shows a shot from outside: it rides beside the projectile or watches it go, lingers on the
// impact, and then reports that the shot is over. That happens even when its camera is off.
class LocalMoveCamera : public Component {
 public:
  enum class status { None, Track, Focus };
  enum class TrackMethod { Invalid, FollowHalf, Follow, Look };
  // How a long hit is followed.
  enum class Ride { Follow, FollowHalf, Parallel, Curve };

  static void Describe(Type<LocalMoveCamera>& type);

  Ref<Camera> curCamera() const { return m_camera; }
  TrackMethod trackMethod() const { return m_trackMethod; }
  void SetOriginalPos() { original_world_Pos = object()->position(); }
  void OnReset();
  void PlayEffect() { ShowEffect(true); }

  void OnTrackEx(const ShootDataPtr& data, const Ref<SceneObject>& arrowHead, bool followActive);
  // A straight track beside any flight, above the ground's `max_height` and no deeper than
  // `MaxDis`.
  void OnTrackEx(float fVelocity, float max_height, const Ref<SceneObject>& arrowHead,
                 Vec3 startPos, Vec3 destPos, Vec3 destPosWind, float MaxDis);
  // The flight is over. A miss has no target.
  void OnCollision(const Ref<TargetObject>& target, const Ref<ArrowObject>& arrow,
                   const ShootDataPtr& data, const Ref<TargetManager>& targetMgr);
  void CloseUpShot(Vec3 offset, const ShootData& sd);

  // Called once for each flight.
  Action<> CameraTrackFinished;

 private:
  void OnCreate() override;

  void ShowEffect(bool shown) const;
  Vec3 StartOffset(float ahead) const;
  Vec3 DestOffset(float ahead) const;
  Vec3 Beside(Vec3 point, Vec3 offset) const;
  void WatchHead();
  void MoveNoDeeperThan(Vec3 wanted, float depth);
  void LookFromStart();
  Task RideAlong();
  Task coMoveUpdateFollow();
  Task coMoveUpdateFollowHalf();
  Task coMoveUpdateParallel();
  Task coMoveUpdate1();
  Task MoveStraight(float maxDepth);

  void OnMiss(const Ref<ArrowObject>& arrow, const ShootDataPtr& data, float depth);
  Task coUpdateCollisionMoveTarget(ShootDataPtr data, Ref<ArrowObject> arrowObj, float depth);
  Task coUpdateMiss(ShootDataPtr data, Ref<ArrowObject> arrowObj, float depth);
  void PutAway(const Ref<ArrowObject>& arrow, const ShootData& data);
  void attachToField(const Ref<ArrowObject>& ao);
  void playMaterialSE(const ShootData& shootData, const Ref<ArrowObject>& arrowObj);

  Ref<Camera> m_camera;
  Ref<SceneObject> trackBulletEffect;
  Ride ride = Ride::Follow;
  // Where the camera starts and ends beside the shot, on the wide tracks.
  float m_startAddHeight = 2;
  float m_startSide_MinRange = 4;
  float m_startSideRange = 8;
  float m_destAddHeight = -0.5f;
  float m_destSideRange = 2;

  status curStatus = status::None;
  TrackMethod m_trackMethod = TrackMethod::Invalid;
  TaskHandle CorTrack;
  ShootDataPtr s_data;
  bool _followActive = false;
  Ref<SceneObject> m_arrowHeadTrans;
  Vec3 original_world_Pos;
  Vec3 m_startPos;
  Vec3 m_midPos;
  Vec3 m_targetPos;
  // Where the shot itself ends.
  Vec3 m_windPos;
  Vec3 m_direction;
  Vec3 m_lastLookAtPos;
  float m_targetLength = 0;
  float m_moveTime = 0;
  float m_fGroundMaxHeight = 0;
};
