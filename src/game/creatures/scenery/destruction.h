#pragma once

#include "engine/audio/audio_source.h"
#include "game/targets/animation_player.h"

// Breakable scenery: any hit swaps its intact look for chunks that fly apart.
class destruction : public AnimationPlayer {
 public:
  static void Describe(Type<destruction>& type);

  // A projectile that sticks in it leaves no mark.
  bool HiddenScarInTheMomentOfHit = false;

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  void Crushing();
  void DestructObject() { Destroy(object()); }

 private:
  void Start() override;

  Ref<SceneObject> ReferenceModel() const;
  void Throw(const Ref<SceneObject>& chunk, const SceneObject& axes) const;

  std::vector<Ref<SceneObject>> Chunks;
  std::vector<Ref<SceneObject>> HidingObjs;
  Ref<SceneObject> FX;
  float ExplosionForce = 200;
  float ChunksRotation = 20;
  bool DestroyAftertime = true;
  float time = 15;
  // Whether it crushes by itself, and when.
  bool AutoDestroy = true;
  float AutoDestTime = 2;
};

// A burst of splinters, for things that have no pieces of their own.
class WoodBreakEffectController : public Component {
 public:
  static void WoodBreakEffect(float defaultForce, Vec3 pos, float woodScale);
  void Explode(float force);
};
