#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"

// Makes its object spring to its size whenever it is shown, also while the game is paused.
class PopIn : public Component {
  void OnEnable() override;
  void OnDisable() override;

  Vec3 restingScale;
  Tween spring;
};
