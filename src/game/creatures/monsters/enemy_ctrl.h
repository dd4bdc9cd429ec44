#pragma once

#include "engine/nav/nav_agent.h"
#include "game/creatures/monsters/enemy_states.h"
#include "game/targets/animation_player.h"

// A gunman run by a small state machine: he walks until he is hit or sees the player, fires, and
// drops his weapon and shield when he dies. Whoever places him gives him his path and `playerPos`.
class EnemyCtrl : public AnimationPlayer {
 public:
  enum class EnemyStateAni { Move, Attack, SpecialAction, Die, InterimState, MaX };
  enum class AttackState { StandAttackFront, StandAttackSideLeft, StandAttackSideRight };
  enum class ActionState { None, ActionJump, ActionCrouch };
  enum class HitPos { None, HitHead, HitBody };

  static void Describe(Type<EnemyCtrl>& type);
  // Lets the first child of the node fall.
  static void FreeFall(const Ref<SceneObject>& node);

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;

  void SetNextPathPoint();
  void SetTrackTarget(Vec3 position) { navAgent->SetDestination(position); }
  void StopImmediate();
  void EnterAttack() { ChangeState(EnemyStateAni::Attack); }
  // Attacks if the player is straight ahead and in plain view.
  void AttackDetection();
  // True when nothing but monsters and misses lies that way.
  bool CheckObstacle(Vec3 direction, float distance) const;
  AttackState GetAttack() const;
  void PlayAttackFx();
  void OnDie();

  // Turns the node's z axis, or else its x axis, to the target.
  Task RotateToward(Vec3 target, Ref<SceneObject> node, bool towardZ, Action<> callback);
  // One step of a slow turn to the player, while `lookAtPoint` is set.
  void LookAtPoint();

  FSMManager fsmManager{static_cast<size_t>(EnemyStateAni::MaX)};
  Vec3 playerPos;
  // Shots in a series.
  int repeatCount = 1;
  HitPos dieState = HitPos::None;
  ActionState actionState = ActionState::None;
  bool lookAtPoint = false;

 private:
  void Start() override;
  void Update() override;

  void ChangeState(EnemyStateAni state) { fsmManager.ChangeState(static_cast<int>(state)); }
  Vec3 ToPlayer() const { return (playerPos - object()->position()).WithY(0); }
  void AttackIfInView();

  Ref<Animator> mAnimator;
  Ref<NavAgent> navAgent;
  Ref<SceneObject> weaponTrans;
  Ref<SceneObject> defenseTrans;
  // Half the angle that he sees, in degrees.
  float angleOfView = 10;
  int index = -1;
  bool isFindingPath = false;
  bool attackEnable = false;
  bool isDie = false;
};
