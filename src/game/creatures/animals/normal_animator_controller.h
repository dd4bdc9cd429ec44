#pragma once

#include <span>

#include "engine/anim/animator.h"
#include "engine/tween/tween.h"
#include "game/targets/animation_player.h"

class NormalBehavior;

// Drives a huntable animal's animator, and chooses between attack and escape when it is hit.
class NormalAnimatorController : public AnimationPlayer {
 public:
  enum class AniState { None, Normal, Alert, Captured, Move, Attack, Hit, Death };
  enum class BehaviorType { Normal, Attack, Escape, Captured, AssignPoint };

  // The weight of a behaviour type or of a child state.
  struct StateData {
    static void Describe(Type<StateData>& type);
    static std::vector<StateData> NormalValue() { return {{1, 1}, {2, 1}}; }
    static std::vector<StateData> NormalValueOne() { return {{1, 1}, {2, 0}}; }

    uint8_t stateID = 0;
    uint16_t weight = 0;
  };

  static constexpr char kLieDownFlag[] = "AnimalLieDown";
  // A blend above this is a run.
  static constexpr float kRunningBlend = 0.8f;

  // The animal that last chose to attack.
  static inline Ref<NormalAnimatorController> attackingTarget;

  static void Describe(Type<NormalAnimatorController>& type);
  // 0 when no entry has any weight.
  static uint8_t RandomState(std::span<const StateData> states);

  float reaction() override;
  float attack() override;
  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;

  AniState aniState() const { return s_aniState; }
  void SetAniState(AniState state);
  BehaviorType behaviorType() const { return s_behaviorType; }
  void SetBehaviorType(BehaviorType type);
  // Neither fleeing, charging nor captured.
  bool AtEase() const;
  // -1 standing, about 0 walking, 1 running.
  float moveSpeed() const { return s_moveSpeed; }
  void SetMoveMultiplier(float multiplier);

  // Each action runs when the animator has got there, unless the state changes first.
  void Move(float blend, Action<> action);
  void Hit(float directionX, float directionY, Action<> action);
  void Attack(Action<> action);
  void Death(Action<> action);
  void Idle();
  void FollowerIdle();
  // Stops the legs for a ragdoll's hit, without changing the state.
  void Stagger();
  void ResetAniState();
  void CrossFadeIdle();
  void CrossFadeMove();

  void RandomBehaviorState();
  void HitSupplementaryEvents();
  void PlayEffect();
  void StopEffect();

  Ref<Animator> animator;
  Ref<NormalBehavior> normalBehavior;
  float moveMultiplier = 1;
  // The weights of Attack and Escape.
  std::vector<StateData> m_behaviorArray = StateData::NormalValue();

 private:
  void Start() override { SetMoveMultiplier(moveMultiplier); }
  void OnDisable() override;

  void EnterState(AniState state);
  void EnterAlert();
  void EnterDeath();
  void Show(AniState state, int childState, float blend = -1, Vec2 hitDirection = {});
  void SetWorkCoro(Task wait);
  Task WaitForMove(Action<> action);
  Task WaitForHit(Action<> action);
  Task WaitEnterStateCall(std::string state, Action<> action);

  bool ClaimAttack();
  void RemoveCollider();
  void FallAsRagdoll(Vec3 point, Vec3 shotDirection);
  void Sink();

  Ref<SceneObject> moveEffect;
  bool m_hasAlert = true;
  std::vector<StateData> childStateArray_Normal = StateData::NormalValue();
  std::vector<StateData> childStateArray_Alert = StateData::NormalValueOne();
  std::vector<StateData> childStateArray_Captured = StateData::NormalValue();
  std::vector<StateData> childStateArray_Attack = StateData::NormalValueOne();
  float m_deathMoveDis = 2;
  float m_deathMoveTime = 2;

  AniState s_aniState = AniState::None;
  BehaviorType s_behaviorType = BehaviorType::Normal;
  float s_moveSpeed = 0;
  int s_deatchChildState = 0;
  TaskHandle s_workCoro;
  Tween s_ltDescr;
};
