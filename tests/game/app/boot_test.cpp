/*
 * Starts the game from its splash scene with a nearly empty set of content and follows what the
 * login button leads to. Boot loads the scene and gives the installation time to finish; the tests
 * then press the button through SplashView and look at the scene, the preferences and the data
 * folder. What differs between the players is the highest level, which has to be set after Boot
 * and before the press.
 */
#include <fstream>

#include "engine/messaging/event_bus.h"
#include "engine/system/application.h"
#include "engine/system/paths.h"
#include "engine/system/prefs.h"
#include "engine/system/save_queue.h"
#include "engine/ui/button.h"
#include "game/app/boot/splash_view.h"
#include "game/app/framework/state_machines.h"
#include "game/app/global_data_source.h"
#include "game/app/sound/sound_engine.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/ui_manager.h"
#include "game/results/physical_contrl.h"
#include "game/services/sdk/event_agent.h"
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
    // The data folder has no saved player yet, so each boot logs this error. Taking it here leaves
    // only a test's own errors behind.
    ExpectError("usr.bin");
  }
};

TEST_F(BootTest, AReturningPlayerLoadsTheLobbyOnceHoweverOftenTheyPress) {
  Boot();
  EXPECT_TRUE(Orv::Sound::SoundEngine::Instance()->IsPlaying("BGM_LOBBY", 1));
  EXPECT_TRUE(Prefs::Has("APP_VERSION"));
  // A level already reached is what sends the press to the lobby; without it the game goes to
  // level 1, as the next test shows.
  Orv::Data::PlayerProxy::instance().SetMaxlevel(3);
  const auto view = Scenes::FindComponent<SplashView>();
  view->LoginBtn();
  view->LoginBtn();
  RunSeconds(1);
  EXPECT_EQ(Orv::FSM::GamePlayFSM::Instance().LastScene(), "Splash");
  EXPECT_EQ(Orv::FSM::GamePlayFSM::Instance().CurScene(), "Game");
  // A second load of the lobby would show as a second one of these.
  EXPECT_EQ(Scenes::FindComponents<PhysicalContrl>().size(), 1u);

  Frame::AnnounceQuit();
  // Saves go through a queue, so it is emptied before the file is looked for.
  SaveQueue::Flush();
  EXPECT_TRUE(std::filesystem::exists(dataFolder() / "usr.bin"));
}

TEST_F(BootTest, ANewPlayerGoesStraightToTheFirstLevel) {
  Boot();
  const auto entered = std::make_shared<std::vector<int>>();
  // The game's own listener would act on the event, so it is removed and the press only leaves a
  // record.
  EventBus::RemoveAllOf(Scenes::FindComponent<UIManager>().get());
  EventBus::Add<int>("ENTER_LEVEL",
                     Detached([](auto entered, int level) { entered->push_back(level); }, entered));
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
  // The path is shared by the whole process, so it goes back as soon as the boot is over.
  Paths::SetPackaged(packaged);
  EXPECT_FALSE(TakeErrors().empty());
  // The game's own archive is missing: the game has to be installed again.
  EXPECT_TRUE(Scenes::Find("DataDamagedRoot(Clone)"));
  EXPECT_FALSE(Scenes::Find("Login"));
  EXPECT_FALSE(Prefs::Has("APP_VERSION"));

  Scenes::Find("DataDamagedRoot(Clone)")->ComponentAt<Button>("Card/Quit")->Click();
  EXPECT_TRUE(Application::quitRequested());
  // Withdraws the request so that it does not outlast the test.
  Application::CancelQuit();
}

TEST_F(BootTest, ARemoteConfigurationThatIsNotJsonLeavesTheLastOneInForce) {
  Boot();
  ketrova::EventAgent::TriggerRemoteConfigFetched(
      R"({"replay":"[{\"groupID\":25,\"enabled\":true}]"})");
  RunFrames(2);
  ketrova::EventAgent::TriggerRemoteConfigFetched("<html>Not found</html>");
  RunFrames(2);
  ExpectError("is not JSON");
  const auto& config = GlobalDataSource::Instance().jsonCfgs;
  ASSERT_TRUE(config);
  ASSERT_EQ(config->replay.size(), 1u);
  EXPECT_EQ(config->replay[0].groupID, 25);
}

}  // namespace
