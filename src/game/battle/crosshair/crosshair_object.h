#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "game/battle/port/reticle.h"

// The crosshair model. It plays a clip for each phase of a shot, and hides during a field's show.
class CrosshairObject : public Component, public Reticle {
 public:
  // The battle's cameras do not see this layer.
  static constexpr int nothingLayerIndex = 5;

  static void Describe(Type<CrosshairObject>& type);

  void PlayAnim(Bow_Anim toStatus) override;
  void PlayAnimWithMachinegun(Bow_Anim toStatus, float speed);
  void OnChangeShotGun() override;
  void SetLayer(int layer) { object()->SetLayerRecursively(layer); }

 private:
  void OnCreate() override;
  void Start() override;
  void Play(Bow_Anim status, std::optional<float> speed = {});

  Ref<Animation> m_anim;
  Bow_Anim mCurStatus{};
  int s_localLayerIndex = 0;
};
