#pragma once

#include <string>
#include <vector>

#include "game/targets/animation_player.h"

namespace engine {
class Animator;
class AnimatorController;
class AudioSource;
class Material;
class Ragdoll;
class Renderer;
class RigidBody;
}  // namespace engine

// The glowing coat that a figure wears for a moment after a hit: it fades in, holds and fades out.
class ShieldCoat {
 public:
  static void Describe(Type<ShieldCoat>& type);

  // A coat that is fading out goes on doing so.
  void Raise() { hitHumanField = true; }
  void Advance(float seconds);
  bool attached() const { return activ; }

 private:
  void Attach();
  void Detach();
  void Paint() const;

  std::vector<Ref<Renderer>> UnderShield;
  Asset<Material> MaterialShield;
  // Alpha a second.
  float SpeedOnOff = 0.01f;
  // The scrolling of the main texture (x, y) and of the normal map (z, w).
  Vec4 SpeedOffset;
  float ShieldShowTime = 0.3f;

  // The copy of MaterialShield that is worn.
  Asset<Material> worn;
  Color shieldColor;
  float shieldA = 0;
  Vec4 offset;
  float showDeltaTime = 0;
  bool hitHumanField = false;
  bool activ = false;
  bool shieldColorUp = true;
};

// The companion who stands among the targets. She carries fruit, cheers a good shot, is shielded
// against a stray one for as long as she has lives, and is stung by bees.
class TargetExplodEffect : public AnimationPlayer {
 public:
  // How her idle action repeats.
  enum class ObstacleAnimType { Once, Loop, PingPong };
  enum class ObstacleAnimState { none, idle, miss, congraute, low, high };

  static constexpr char HIGH_ACTION[] = "highAction";
  static constexpr char LOW_ACTION[] = "lowAction";
  static constexpr char CONGRATULATE_ACTION[] = "congratulateAction";
  static constexpr char MISSING_ACTION[] = "missAction";

  static void Describe(Type<TargetExplodEffect>& type);

  // An idle action that keeps her busy rules out reactions and cheers.
  void SetTargetOverrideAnim(const Asset<AnimatorController>& controller, int type);
  Ref<Animator> GetAnimator();

  bool PauseAnimation() override { return PauseAnimation(0); }
  bool PauseAnimation(float factor) override;
  bool IsAnimPause() override;
  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  float CongratulateAction() override;
  float CongratulateHighAction() override;
  float CongratulateClapAction() override;
  void BeeAction();
  void PlayFireworksEffects();

  Ref<SceneObject> head;
  // Where bees settle.
  Ref<SceneObject> BeePos;
  // She never cheers again.
  bool IsAttackedByBee = false;
  bool IsForkTruck = false;

 private:
  void Start() override;
  void Update() override;
  void GetUp();
  void StepAnimation();
  void RepeatIdleAction(Animator& animator);
  void OnChangeIdleState(bool idle);
  void SetTrigger(const std::string& trigger);
  bool Plays(std::initializer_list<std::string_view> states);
  bool Cheer(ObstacleAnimState cheer, const std::string& trigger);
  void ShowHitEffect(const Ref<SceneObject>& effect, Vec3 point);
  void DropFruit();

  // For a hit that leaves several lives, one life, and none.
  Ref<SceneObject> HitEffect;
  Ref<SceneObject> BreakEffect;
  Ref<SceneObject> DeadEffect;
  float EffectZoffset = 0.5f;
  ShieldCoat shield;
  Ref<RigidBody> RootRigibody;
  Ref<Ragdoll> RagdollMgr;
  std::vector<Ref<SceneObject>> TargetMountGroup;
  // She gets up after a fall, from the side whose marker lies nearest to her head.
  bool IsReborn = false;
  Ref<SceneObject> bodyUp;
  Ref<SceneObject> bodyDown;
  Ref<SceneObject> bodyLeft;
  Ref<SceneObject> bodyRight;
  std::vector<Ref<AudioSource>> HappySounds;
  Ref<AudioSource> HitSound;
  Ref<AudioSource> DeathSound;
  // The high cheer swaps what she holds for a firework tube.
  Ref<SceneObject> goKaleidoscope;
  Ref<SceneObject> handheldObjPoint;
  Ref<SceneObject> fireworksEffect;

  Ref<Animator> anim;
  Asset<AnimatorController> overrideControl;
  ObstacleAnimType animType = ObstacleAnimType::Once;
  ObstacleAnimState state = ObstacleAnimState::idle;
  // Below 0 while the idle action runs backwards.
  float originAnimSpeed = 1;
  bool canMergeAnim = true;
  bool IsDead = false;
  // The fade back to the idle action.
  bool IsAnimMerge = false;
  float AnimMergeDuration = 0.3f;
  float AnimMergeDeltaTime = 0;
  std::string preTriger;
};
