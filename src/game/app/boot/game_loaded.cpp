#include "game/app/app.h"
#include "game/app/framework/kiln_facade.h"
#include "game/services/contrast_test.h"

// Fills the lobby scene with the lobby, and tells it to begin.
class GameLoaded : public Component {
  void OnCreate() override {
    CreateObject(pellam::ContrastTest::IsNoStab() ? "UnPack/GameRootNew2" : "UnPack/GameRootNew");
    Notify(OrvCore::EventsEnum::LOBBY_READY);
  }
};

REGISTER_COMPONENT(GameLoaded);
