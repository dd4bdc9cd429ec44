/*
 * Notifies the lobby that it is ready and reads the outcome from the map's cells and the player's
 * data. The fixture prepares the services, the tables and the view, so a test only has to set the
 * player's state before it notifies.
 */
#include "game/lobby/hub/game_mediator.h"

#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/map/challenge_item.h"
#include "game/services/contrast_test.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using Orv::Data::PlayerProxy;
using Orv::Data::ShootPhase;

class GameMediatorTest : public EngineTest {
 protected:
  GameMediatorTest() {
    pellam::ContrastTest::Init(25);
    PlayerProxy::instance().SetMaxlevel(1);
    ExpectError("usr.bin");
    // Levels 1 to 3 get game type 0 and level 4 gets type 2, so 4 must stay off the map.
    for (int id = 1; id <= 4; ++id) {
      TestTables().ChallengeData.Put({.ID = id});
      TestTables().Level.Put({.ID = id, .gameType = id == 4 ? 2 : 0});
    }
    GameView::Create();
  }

  static std::set<int> LevelsOnMap() {
    std::set<int> ids;
    // The insert reports false for an id that is already there, so a level listed twice fails
    // here.
    for (const auto& cell : Scenes::FindComponents<ChallengeItem>())
      EXPECT_TRUE(ids.insert(cell->id).second);
    return ids;
  }
};

TEST_F(GameMediatorTest, ShowingTheMapTwiceListsEachClassicLevelOnce) {
  Notify("ready");
  Notify("ready");
  EXPECT_EQ(LevelsOnMap(), (std::set{1, 2, 3}));
}

// However high the level, the map holds every level up to the last.
TEST_F(GameMediatorTest, TheHighestLevelThatANumberHoldsShowsTheWholeMap) {
  // Adding even 1 to this level would overflow, so it has to be limited before it is used in sums.
  PlayerProxy::instance().SetMaxlevel(std::numeric_limits<int>::max());
  Notify("ready");
  EXPECT_EQ(LevelsOnMap(), (std::set{1, 2, 3}));
}

TEST_F(GameMediatorTest, ALostResultIsConsumedAndLeadsToTheMap) {
  PlayerProxy& proxy = PlayerProxy::instance();
  proxy.create(1, 100, 100, 100, 2, Hand::RightHand, GameMode::Play, GameType::TargetPractice,
               false, 0);
  // The result must be stored before the notification, which is what consumes it and sets the
  // phase to None.
  proxy.SetShootParam({.winLose = Orv::Data::WinOrLose::Lose, .phase = ShootPhase::Fail});
  Notify("ready");
  EXPECT_EQ(proxy.shootParam().phase, ShootPhase::None);
  EXPECT_EQ(proxy.maxlevel(), 1);
  EXPECT_EQ(LevelsOnMap().size(), 3u);
}

}  // namespace
