#include "game/devtools/editor_level_starter.h"

#include "game/app/framework/core.h"
#include "game/data/local/data_core.h"
#include "game/data/local/player_proxy.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using OrvCore::Core;

class EditorLevelStarterTest : public EngineTest {
 protected:
  EditorLevelStarterTest() {
    TestTables().ChallengeData.Put({.ID = 7, .FieldID = 7});
    TestTables().FieldData.Put({.ID = 7, .FieldShapeID = 3});
    TestTables().FieldShapeData.Put({.ID = 3});
    // A new player's data core has no user file yet, and says so.
    Core::DCore();
    ExpectError("usr.bin");
  }
  ~EditorLevelStarterTest() override {
    Core::phase = Core::Init_Phase::none;
    Core::DCore().DataReady = false;
  }
};

// The level row is missing, so the starter stops right after setting the battle's parameters.
TEST_F(EditorLevelStarterTest, WaitsForTheFrameworkThenSetsTheParametersOnceAndStopsAtAMissingRow) {
  Orv::Data::PlayerProxy::instance().create(5, 6, 7, 8, 1, Hand::RightHand, GameMode::Watch,
                                            GameType::ActualCombat, true, 4);
  const auto starter = Spawn("pellam::EditorBattleLevelProxy: {targetChallengeId: 7}")
                           ->GetComponent<pellam::EditorBattleLevelProxy>();
  Core::phase = Core::Init_Phase::phase_finish;
  RunFrames(10);
  EXPECT_TRUE(starter->busy());
  EXPECT_EQ(Orv::Data::PlayerProxy::instance().param().arm_id, 5);

  Core::DCore().DataReady = true;
  RunFrames();
  ExpectError("GetLevelByID failed, ID: 7");
  const Orv::Data::PlayerParameter param = Orv::Data::PlayerProxy::instance().param();
  EXPECT_EQ(param.arm_id, 1);
  EXPECT_EQ(param.bow_id, 100);
  EXPECT_EQ(param.crosshair_id, 100);
  EXPECT_EQ(param.arrow_id, 100);
  EXPECT_EQ(param.choosenFieldID, 7);
  EXPECT_EQ(param.hand, Hand::RightHand);
  EXPECT_EQ(param.mode, GameMode::Play);
  EXPECT_EQ(param.gameType, GameType::TargetPractice);
  EXPECT_FALSE(param.isRankLv);
  EXPECT_EQ(param.cellIndex, 0);
  EXPECT_FALSE(starter->busy());
  EXPECT_FALSE(starter->finished());

  RunFrames(10);
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
