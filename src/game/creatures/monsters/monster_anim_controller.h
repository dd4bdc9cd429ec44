#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/anim/animator.h"
#include "engine/prelude.h"

class TargetObject;

// Plays a room-battle monster's animator states by name, with the effect and sound of its walk.
class MonsterAnimController : public Component {
 public:
  enum class MonsterAnimType { Idle, Move, Attack, Death };

  // The events that a zombie's clips send.
  static constexpr EventName<> kEmitBulletEvent{"ZOMBIE_Emit_Bullet"};
  static constexpr EventName<> kReadyToAttackEvent{"ZOMBIE_READY_TO_ATTACK"};

  static void Describe(Type<MonsterAnimController>& type);

  void PlayIdle();
  // Answers whether it has a walk to play.
  bool PlayMove();
  void PlayAttack(const std::string& animName);
  void PlayDeath();
  void PauseAction();
  void ResumeAction();

  void PlayMoveEffect(const std::string& effectName, const Ref<SceneObject>& node);
  void PlayAnimSound(const std::string& soundName);
  void StopMove();

  // For the events of clips.
  void SkillEffectEvt(const std::string& effectName);
  void SkillSoundEvt(const std::string& soundName);
  void SkillAttackEvt();

  Ref<TargetObject> Monster;
  MonsterAnimType mCurType = MonsterAnimType::Idle;

 private:
  void OnCreate() override;

  void Play(std::string_view state);
  bool IsMonsterAlive() const;

  Ref<Animator> mAnimator;
  Ref<SceneObject> mMoveEffect;
  std::string mMoveSoundName;
  float mPreSpeed = 0;
};
