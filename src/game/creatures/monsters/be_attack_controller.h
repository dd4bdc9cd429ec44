#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/targets/animation_player.h"

// What the players of room-battle monsters share: no reaction to a hit, and a death that shuts the
// monster down in a burst of gold.
class MonsterPlayer : public AnimationPlayer {
 public:
  static void Describe(Type<MonsterPlayer>& type);

  void PlayGoldFx();
  void OtherExplode(float force);
  void PlayDeathEffect(float delayTime);
  // Kills the shields that this monster carries.
  void DestroyChildShield(int round);

  bool hasBeenBoomKilled = false;

 protected:
  void ShutDown();

  Ref<SceneObject> partsOuterRoot;
  Ref<SceneObject> partsInnerRoot;
  std::vector<Ref<AudioSource>> splashSounds;
  Ref<SceneObject> deathFx;
  float defaultExplosionForce = 300;
  float woodScale = 1;
};

// A monster or box that can burst into parts.
class BeAttackController : public MonsterPlayer {
 public:
  static void Describe(Type<BeAttackController>& type);

  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  void Explode();
  // Leaves something behind that is not a target.
  Ref<SceneObject> DisplayUnTarget(const std::string& name, Vec3 pos) const;

 private:
  void Start() override;
};

// A zombie, which yells now and then and can lose its limbs.
class ZombieBeAttackContrl : public MonsterPlayer {
 public:
  enum class ColliderTag { Head, ArmLeft, ArmRight, Chest, LegLeft, LegRight, Max };

  static void Describe(Type<ZombieBeAttackContrl>& type);

  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  void Explode();
  // Counts a hit on the body part that was hit.
  void StaticAtkCount(const ShootResult& sr);
  void SetAttackCount(ColliderTag colliderTag, const Ref<Collider>& collider);
  void AttackedDropDown(const Ref<SceneObject>& limb);
  void MonsterDeadByType(const ShootResult& sr, const ShootData& data);
  static bool IsHeadShot(const ShootResult& sr);
  void StopSoundOnDie();
  void CloseColliderOnDie();

 private:
  void Start() override;
  void Update() override;

  void Yell();

  Ref<AudioSource> explodeSound;
  Ref<AudioSource> attackedSound;
  Ref<AudioSource> zombieYell;
  std::vector<Asset<AudioClip>> mAudioClips;
  // Seconds between yells.
  float timeLimit = 5;
  float timer = 0;
  std::array<int, static_cast<size_t>(ColliderTag::Max)> beAttackedCount{};
};

// Names the body part that a zombie's collider belongs to.
class ColliderInfo : public Component {
 public:
  static void Describe(Type<ColliderInfo>& type);

  ZombieBeAttackContrl::ColliderTag mCollider = ZombieBeAttackContrl::ColliderTag::Head;
};
