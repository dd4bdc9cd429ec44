/*
 * Switches off the collision of an interactive round and remembers having done so, so that the
 * destructor restores only what the constructor changed.
 */
#include "game/shooting/shot/passable_targets.h"

#include "game/targets/manager/target_manager.h"

PassableTargets::PassableTargets(Ref<TargetManager> targets, int round)
    : targets(targets), round(round), interactive(targets->isInteractive(round)) {
  if (interactive) targets->roundInteractiveCollision(round, false);
}

PassableTargets::~PassableTargets() {
  if (interactive) targets->roundInteractiveCollision(round, true);
}
