#pragma once

#include "engine/prelude.h"

namespace engine {
class ParticleSystem;
}

// A particle effect that stops itself a while after it is played, and may then return to the pool.
class DelayDisable : public Component {
 public:
  static void Describe(Type<DelayDisable>& type);

  // With the normal of a shot's last hit, the effect faces away from that surface.
  virtual void PlayEff(Vec3 pos, std::optional<Vec3> hitNormal = {}, bool local = false);
  // Plays where the object is.
  void PlayEffOnly(bool needAutoStop);
  virtual void StopEff();

  // A preview, which destroys the object when it has played.
  void PlayEffectForTest();
  void StopEffectForTest();

  float delay = 0;
  // With EnableZ, the depth at which the effect is placed, whatever PlayEff asks for.
  float z = 0;
  bool EnableZ = true;
  Ref<SceneObject> shotMark;
  std::vector<Ref<ParticleSystem>> mPs;
  bool usePool = false;
  // Such an effect is placed by its owner, and leaves it when it stops.
  bool isZombieFire = false;
  bool isPlaying = false;

 private:
  void Place(Vec3 pos, std::optional<Vec3> hitNormal, bool local);
};
