#pragma once

#include <optional>
#include <vector>

#include "game/targets/animation_player.h"

namespace engine {
class Animation;
class AudioSource;
class RigidBody;
}  // namespace engine

// An explosive prop. Its death swaps it for pieces that fly apart.
class BoomController : public AnimationPlayer {
 public:
  static void Describe(Type<BoomController>& type);

  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  // Only the first call does anything.
  void Explode(std::optional<Vec3> forceVector = {});

 private:
  void PlayEffect();

  Ref<SceneObject> partsOuterRoot;
  Ref<SceneObject> partsInnerRoot;
  std::vector<Ref<AudioSource>> splashSounds;
  float defaultExplosionForce = 300;
  bool mHasExploded = false;
  Ref<SceneObject> effectPrefab;
  Ref<SceneObject> effectAttach;
};

// A prop that collapses when it is hit, or when an oil drum of its round blows up.
class ExplodSpreadEffect : public AnimationPlayer {
 public:
  static void Describe(Type<ExplodSpreadEffect>& type);

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  void FallDownEffect();

 private:
  std::vector<Ref<Collider>> ExtraCollider;
  std::vector<Ref<RigidBody>> ExtraBody;
  std::vector<Ref<Animation>> Anims;
};
