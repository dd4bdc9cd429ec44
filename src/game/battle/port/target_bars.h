#pragma once

#include "engine/prelude.h"

// The bars that float over a target, as the target sees them. The battle makes and draws them.

// A target's life bar. It shows from the first hit on.
class LifeBar {
 public:
  virtual ~LifeBar() = default;

  // With the life that is left.
  virtual void OnAttacked(int life) = 0;
  virtual void OnDie() = 0;
  // Moves the bar to another anchor, keeping its size in the world.
  virtual void SwitchAttackHp(const Ref<SceneObject>& parent) = 0;
};

// A shield bar, which a target's model may carry: each hit empties one of its segments.
class ShieldBar {
 public:
  virtual ~ShieldBar() = default;

  virtual void Init(int life) = 0;
  // With the life that is left.
  virtual void OnBeingHit(int mCurrHp) = 0;
};
