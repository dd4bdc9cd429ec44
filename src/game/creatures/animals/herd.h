#pragma once

#include "engine/nav/nav_agent.h"
#include "engine/prelude.h"

class AnimalFollowerController;
class NormalBehavior;
class TargetObject;

// A boss's hold on its herd: it gathers them, waits for them, and has one of them shield it.
class AnimalLeaderController : public Component {
 public:
  // With more followers than points, the points are used again.
  void InitChild(const std::vector<Ref<TargetObject>>& toList,
                 const std::vector<Ref<SceneObject>>& childBorns);
  // Sets off once every follower has reached its place.
  void CheckFollowerArrived();
  void RemoveChild(const Ref<AnimalFollowerController>& child);
  std::vector<Ref<AnimalFollowerController>> LivingFollowers() const;

  void Move();
  void StopMove() { IsMove = false; }

  // Sends the nearest follower to a point on the line of fire.
  void CallFollowOcclusionBullet(Vec3 pos);
  void RecoverOcclusionBullet();

  Vec3 GetNextPoint() const;
  bool IsFarLeader(Vec3 position) const;
  bool IsNearLeader(Vec3 position) const;

  Ref<TargetObject> selfObj;
  Ref<NormalBehavior> normalBehaviour;
  std::vector<Ref<AnimalFollowerController>> childList;
  bool IsMove = false;
  bool IsOcclusionBullet = false;
  bool bossWait = true;
  // How far in front of the boss a follower blocks the line of fire.
  float leaderRadius = 20;
  float leaderFarRadius = 30;

 private:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  Ref<NavAgent> agent;
  Ref<NavObstacle> obstacle;
  float lastUpdateTime = 0;
  float checkStateTime = 5;
  TaskHandle cor;
  TaskHandle cor1;
};

// Keeps an animal at its place beside a boss.
class AnimalFollowerController : public Component {
 public:
  enum class FollowState {
    None,
    Follow,
    Idle,
    CatchUp,
    OcclusionBullet_near,
    OcclusionBullet_far,
    Escape,
    Attack
  };

  void SetBornPos(Vec3 position);
  void BeginFollow();
  // Runs to its place if it has fallen too far behind.
  void CheckCatchUp();
  void RunToPoint(Vec3 position);
  void WalkToPoint(Vec3 position);
  void RunToOcculsion(Vec3 position);
  // Its agent has arrived somewhere.
  void ArrivedAssignPos();
  void SetNewState(FollowState newState);
  // Makes sure of an attack, or else of an escape, if it is capable of that at all.
  void SetAttackProbability(bool mustAttack);
  void Dead();

  Ref<TargetObject> selfObj;
  Ref<AnimalLeaderController> leader;
  Ref<NormalBehavior> normalBehavior;
  // Its place, from the boss.
  Vec3 offset;
  bool IsArrived = false;
  FollowState state = FollowState::None;

 private:
  void OnCreate() override;
  void Start() override;

  void Assign(Vec3 position);
  void TakeRoute();
  void Rejoin();
  bool IsShielding() const;

  bool s_hasAttackAction = false;
  bool s_hasEscapeAction = false;
};
