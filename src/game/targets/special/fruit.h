#pragma once

#include <optional>
#include <vector>

#include "game/targets/animation_player.h"
#include "game/targets/special/debris.h"

// A target that bursts into the pieces under its child "Parts inner".
class BurstingTarget : public AnimationPlayer {
 public:
  static void Describe(Type<BurstingTarget>& type);

 protected:
  static constexpr float kDebrisSeconds = 10;

  void OnCreate() override;
  // Switches what can be seen and hit of the unbroken target.
  void SetWhole(bool whole);
  // Swaps the whole for its pieces. False when it has burst already, or has none.
  bool Open();

  float defaultExplosionForce = 300;
  Ref<SceneObject> splashEffect;
  BreakableParts parts;
  bool hasExploded = false;

 private:
  void Start() override;

  Ref<Collider> extra_simple_c;
  // Plays until it bursts.
  Ref<AudioSource> AwakeSound;
};

// A fruit, which any hit bursts, and which falls when whoever carries it does.
class ExplodingFruit : public BurstingTarget {
 public:
  static void Describe(Type<ExplodingFruit>& type);

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  void Explode(std::optional<Vec3> forceVector = {});
  void FallDown();
  // Puts it back together.
  void Reset();

 private:
  void OnCreate() override;

  std::vector<Ref<Collider>> ExtraCollider;
  Ref<RigidBody> ExtraBody;
  Ref<SceneObject> goldCollison;
};

// The piggy bank that holds a level's key. Only its death bursts it.
class ExplodingKeyPig : public BurstingTarget {
 public:
  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override {
    return kDebrisSeconds;
  }
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  void Explode(std::optional<Vec3> forceVector = {});
};

// A breakable whose prepared pieces are blown apart, and vanish one by one.
class BreakFruit : public AnimationPlayer {
 public:
  static void Describe(Type<BreakFruit>& type);

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  void Run();

 private:
  void Start() override;

  Ref<SceneObject> parts;
  // The pieces, once they are loose.
  Ref<SceneObject> breakable;
};

// Breaks its object's BreakFruit at a touch of the screen.
class ShootFruit : public Component {
  void Update() override;
};
