#pragma once

#include "engine/messaging/event_bus.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "support/engine_test.h"

// A real level, started from the title as the lobby starts one.
class BattleTest : public EngineTest {
 protected:
  // Answers the level's referee once the player can shoot.
  Ref<ShootMediator> Enter(int level) {
    Scenes::LoadNow("Splash");
    RunSeconds(2);
    ExpectError("usr.bin");
    EventBus::Broadcast("ENTER_LEVEL", level);
    RunSeconds(12);
    return ShootMediator::current();
  }

  static Ref<TargetObject> FirstAnimal(const ShootMediator& battle) {
    return battle.baseView->targetMgr->FoundAnimalTargetNoBird(0).at(0);
  }
};
