#pragma once

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "game/targets/animation_player.h"

// A zombie that shambles down one of the factory field's routes, and then claws at the air for
// ever. It does the player no harm.
class Zombie : public AnimationPlayer {
 public:
  static void Describe(Type<Zombie>& type);

  float idle() override;
  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  bool StopAnimation() override;
  bool PauseAnimation() override;

 private:
  // All zombies share these; the one created last has drawn them.
  static inline std::string WalkAniName;
  static inline std::string HitAniName;
  static inline std::string DeathAniName;

  void OnCreate() override;

  void After(float seconds, void (Zombie::*step)());
  float PlayClip(const std::string& name);
  void ChooseRoute();
  void walk();
  void Groan();
  void Stand();
  void moveToPlayer();
  void Claw();

  Ref<Animation> ctrlAni;
  bool isFirstMove = true;
  std::vector<Ref<SceneObject>> _route;
  size_t routeNodeIdx = 0;
};

// Turns the events of a monster's clips into the bus events that its controllers wait for.
class ZombieAniEvent : public Component {
 public:
  static void Describe(Type<ZombieAniEvent>& type);

  void OnLauchAttackSkill();
  void ZombieEmitBullet();
  void PlayAttackSound();

 private:
  Ref<AudioSource> mAttackAudio;
};
