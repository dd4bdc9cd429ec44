#include "game/shooting/shot/passable_targets.h"

#include "@TargetManager"

PassableTargets::PassableTargets(Ref<TargetManager> targets, int round) : targets(targets), round(round), interactive(targets->isInteractive(round)) {
  if (interactive) targets->roundInteractiveCollision(round, false);
}

PassableTargets::~PassableTargets() {
  if (interactive) targets->roundInteractiveCollision(round, true);
}
