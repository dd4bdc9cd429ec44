#pragma once

#include "engine/prelude.h"

namespace engine {
class Material;
}

// Lets the light on its object's material swell and fade once a second.
class TransformLightProbPower : public Component {
 public:
  static void Describe(Type<TransformLightProbPower>& type);

 private:
  void OnCreate() override;
  void Update() override;

  Asset<Material> mMat;
  // The part of each second in which it swells.
  float blinkTime = 0.5f;
  float from = 0.4f;
  float to = 0.7f;
  float mLastUpdateTime = 0;
  float t = 0;
};

// Sets the clouds drifting in a scene that has no field plug-in.
class FantasiticSkyBox : public Component {
  void Start() override;
};
