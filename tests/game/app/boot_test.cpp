#include <fstream>

#include "engine/messaging/event_bus.h"
#include "engine/system/paths.h"
#include "engine/system/prefs.h"
#include "game/app/boot/splash_view.h"
#include "game/app/framework/state_machines.h"
#include "game/app/sound/sound_engine.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/ui_manager.h"
#include "game/results/physical_contrl.h"
#include "support/engine_test.h"

namespace {

class BootTest : public EngineTest {
 protected:
  BootTest() {
    WriteContent("templates/title/glade.yaml", "children: {}");
    WriteContent("scenes/Game.yaml", "children: {}");
  }

  void Boot() {
    Scenes::LoadNow("Splash");
    RunSeconds(2);
    ExpectError("usr.bin");
  }
};

TEST_F(BootTest, AReturningPlayerLoadsTheLobbyOnceHoweverOftenTheyPress) {
  Boot();
  EXPECT_TRUE(Orv::Sound::SoundEngine::Instance()->IsPlaying("BGM_LOBBY", 1));
  EXPECT_TRUE(Prefs::Has("APP_VERSION"));
  Orv::Data::PlayerProxy::instance().SetMaxlevel(3);
  const auto view = Scenes::FindComponent<SplashView>();
  view->LoginBtn();
  view->LoginBtn();
  RunSeconds(1);
  EXPECT_EQ(Orv::FSM::GamePlayFSM::Instance().LastScene(), "Splash");
  EXPECT_EQ(Orv::FSM::GamePlayFSM::Instance().CurScene(), "Game");
  EXPECT_EQ(Scenes::FindComponents<PhysicalContrl>().size(), 1u);

  Frame::AnnounceQuit();
  EXPECT_TRUE(std::filesystem::exists(dataFolder() / "usr.bin"));
}

TEST_F(BootTest, ANewPlayerGoesStraightToTheFirstLevel) {
  Boot();
  const auto entered = std::make_shared<std::vector<int>>();
  EventBus::RemoveAllOf(Scenes::FindComponent<UIManager>().get());
  EventBus::Add<int>("ENTER_LEVEL", Detached([entered](int level) { entered->push_back(level); }));
  const auto view = Scenes::FindComponent<SplashView>();
  view->LoginBtn();
  view->LoginBtn();
  RunSeconds(1);
  EXPECT_EQ(*entered, std::vector{1});
  EXPECT_EQ(Scenes::activeName(), "Splash");
}

TEST_F(BootTest, AFailedInstallationSaysSoAndIsNotRecorded) {
  const std::filesystem::path packaged = Paths::Packaged();
  std::filesystem::create_directories(dataFolder() / "broken");
  std::ofstream(dataFolder() / "broken/version.txt") << "9";
  Paths::SetPackaged(dataFolder() / "broken");
  Boot();
  Paths::SetPackaged(packaged);
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_TRUE(Scenes::Find("RoomIsFullRoot(Clone)"));
  EXPECT_FALSE(Scenes::Find("Login"));
  EXPECT_FALSE(Prefs::Has("APP_VERSION"));
}

}  // namespace
