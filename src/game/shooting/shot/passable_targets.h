#pragma once

#include "engine/prelude.h"

class TargetManager;

// While this lives, rays go through the round's targets that let projectiles pass.
class PassableTargets {
 public:
  PassableTargets(Ref<TargetManager> targets, int round);
  PassableTargets(const PassableTargets&) = delete;
  PassableTargets& operator=(const PassableTargets&) = delete;
  ~PassableTargets();

 private:
  Ref<TargetManager> targets;
  int round;
  bool interactive;
};
