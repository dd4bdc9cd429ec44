#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/audio/audio_source.h"
#include "game/targets/animation_player.h"

// A projectile that a monster has launched.
struct SkillBulletObj {
  // Whether it has reached the player or flown past.
  bool AttackPlayer(const SceneObject& bullet) const;
  int GetMaxDefence() const;

  int bulletDamage = 0;
  std::vector<int> bulletDefanceList;
  Vec3 TargetPlayerPos;
};

// The look and sound of such a projectile, which is a target itself.
class SkillBulletController : public AnimationPlayer {
 public:
  static constexpr EventName<> kCheckMatchEndEvent{"CHECK_MATCHEND"};

  static void Describe(Type<SkillBulletController>& type);
  // Plays the effect where the node's descendant `attachName` is.
  static void HiddenBulletEffect(const std::string& soundName, const std::string& effectName,
                                 const std::string& attachName, const Ref<SceneObject>& node);
  static void PlayHitEffect(const std::string& effectName, const Ref<SceneObject>& node);

  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  // A shield dies with the monster that carries it.
  virtual bool IsDefenceBullet() const { return false; }
  void PlayFlySound();
  // Only once.
  void Explode(std::optional<Vec3> force = {});

  SkillBulletObj BulletObj;

 private:
  void OnCreate() override;

  void Shatter() { Explode(); }

  // Its stages, of which the first is shown.
  std::vector<Ref<SceneObject>> bulletStats;
  Ref<SceneObject> partsOuterRoot;
  Ref<SceneObject> partsInnerRoot;
  std::vector<Ref<AudioSource>> splashSounds;
  Ref<AudioSource> flySounds;
  float defaultExplosionForce = 300;
  bool mHasExploded = false;
};
