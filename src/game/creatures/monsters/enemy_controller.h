#pragma once

#include "engine/nav/nav_agent.h"
#include "game/creatures/monsters/enemy_path.h"
#include "game/targets/object/monster_mover.h"

class BaseRoomInfo;
class TargetObject;

// Moves a room-battle monster along one of the room's paths, and then between its attack points.
// At each point a skill may take over.
class EnemyController : public Component, public MonsterMover {
 public:
  static void Describe(Type<EnemyController>& type);

  // Chooses the path. Call it before the target is activated.
  void Init(const Ref<TargetObject>& target, int round);
  void MonsterActive() override;
  void BoxActive() override;

  void ResetMoveSpeed(float speed) override;
  // Halts for half a second. An `interrupt` above 0 freezes the animation too.
  void PauseMoving(int interrupt);
  // Goes on after a skill. A speed of 0 is the target's own.
  void ResumePathfinding(bool play, float speed = 0);
  void StopPathfinding();
  void OnDie() { StopPathfinding(); }
  Task FaceToPlayer();
  bool IsMoving() const;

  Ref<NavAgent> navMeshAgent;
  // Where the life bar and the damage numbers hang.
  Ref<SceneObject> hpBarPos;
  Ref<EnemyPathfinding> mPath;

 private:
  void OnCreate() override;
  void Update() override;

  void InitPathInfo(int round);
  void TakeBoxPath(BaseRoomInfo& room, int pathNum);
  void SetTrackTarget(Vec3 position, bool play);
  void HeadForWaypoint(bool play);
  void HeadForAttackPoint(bool play);
  int RandomNextPoint() const;
  bool HasArrived(const Ref<PathPointInfo>& point);
  bool IsStuck();
  void UpdatePause();
  void ReachWaypoint();
  void ReachAttackPoint();

  Ref<TargetObject> targetObj;
  bool isInit = false;
  bool isPathFinding = false;
  int index = 0;
  bool isAttendPoint = false;
  bool enterAttackState = false;
  bool isAttackPathfinding = false;
  int attackPointIndex = -1;
  Vec3 playerPos;
  float mLastUpdateTime = 0;
  Vec3 mLastPos;
  bool mIsPause = false;
  bool mIsInterrup = false;
  float mPauseDeltaTime = 0;
};
