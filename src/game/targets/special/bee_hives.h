#pragma once

#include <vector>

#include "game/targets/animation_player.h"
#include "game/targets/special/debris.h"

// A hive. Any hit breaks it, and its death lets the bees out.
class BeeHive : public AnimationPlayer {
 public:
  static void Describe(Type<BeeHive>& type);

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;

 protected:
  static constexpr float kDebrisSeconds = 10;

  void OnCreate() override;
  virtual void ReleaseBees(Vec3 hitPoint) = 0;
  virtual void StopSound() = 0;
  // For a swarm that finds no one where it arrives.
  void Disperse(const Ref<SceneObject>& swarm, Vec3 place);

  // The swarm in flight, and settled on a head.
  Ref<SceneObject> HoneyAttackEffect;
  Ref<SceneObject> AttackDisappear_long;
  BreakableParts parts;
  // Units a second.
  float FlyingSpeed = 5;
  // The round of the hive's death.
  int curRound = 0;

 private:
  void Explode();

  float defaultExplosionForce = 300;
  // The bees round the unbroken hive.
  Ref<SceneObject> SurroundEffect;
  Ref<SceneObject> ExplodeEffect;
  Ref<SceneObject> AttackDisappear_short;
  std::vector<Ref<Collider>> BlockColliders;
  bool hasExploded = false;
};

// A hive whose bees go for the hostage.
class TargetHoneyFlyingEffect : public BeeHive {
 public:
  static void Describe(Type<TargetHoneyFlyingEffect>& type);

 private:
  void Start() override;
  void Update() override;
  void ReleaseBees(Vec3 hitPoint) override;
  void StopSound() override;
  bool FindFlyingEndPos();
  void Arrive();
  void WomanDeadByBeeAttack();

  Ref<AudioSource> BeeFlying;
  Ref<SceneObject> honeyFlyingGo;
  // Where her head was when the hive died.
  Vec3 FlyingEndPos;
  bool Flying = false;
  Ref<TargetObject> woman;
};

// A hive whose bees sting the nearest animals to death, for the player's score. They outlive it.
class TargetHoneyFlyingEffect_mossbrook : public BeeHive {
 public:
  using Targets = std::vector<Ref<TargetObject>>;

  static constexpr int maxAttackNum = 2;
  static constexpr int attackCount = 5;
  static constexpr float attackInterval = 0.6f;
  static constexpr char flyAudioClipName[] = "bee_flying";

  TargetHoneyFlyingEffect_mossbrook() { FlyingSpeed = 10; }

  // The nearest of those that can be stung, nearest first.
  Targets GetTargetArray(Targets candidates, int maxCount) const;

 private:
  void Start() override;
  void OnDestroy() override;
  void ReleaseBees(Vec3 hitPoint) override;
  void StopSound() override;
  void EndAction(Ref<TargetObject> victim, Ref<SceneObject> swarm, Ref<SceneObject> head);
  static void DeadByBeeAttack(const Ref<TargetObject>& victim, Vec3 offset,
                              const Ref<SceneObject>& head, int round);

  // The swarms that are still flying.
  int s_audioCount = 0;
};
