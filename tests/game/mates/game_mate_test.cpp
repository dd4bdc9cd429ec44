/*
 * Plays the mate screen against two table rows and checks how pending equipment fragments become
 * finished pieces and an owned mate. Fragments are put in the profile before the scene loads;
 * showing a mate starts their flight, and time must pass before they count. The header, the
 * profile's pending counts and the mate's state are then compared.
 */
#include "../results/results_fixture.h"
#include "game/mates/game_mate_panel.h"

namespace {

// Mate 0 has no pieces; mate 1 has two, of 4 and 6 fragments.
class GameMateTest : public ResultsTest {
 protected:
  // The override is held outside the fixture object, so the destructor clears it again; otherwise
  // it would carry over into tests that run later in the same process.
  GameMateTest() {
    pellam::ContrastTest::OverrideMetas(std::vector<int>{pellam::ContrastTest::ADD_GAMEMATE});
    TestTables().GameMate.Put(
        {.ID = 0, .name = "Mate_Ranger", .iconName = "Ranger", .skillDescription = "144100"});
    // The pieces refer to the MateEquipment rows 11 and 12 below, and the skill description is the
    // id of a Language row written as a string, so 144101 reads "shots".
    TestTables().GameMate.Put({.ID = 1,
                               .name = "Mate_Police",
                               .iconName = "Warden",
                               .equipments = {11, 12},
                               .skillDescription = "144101"});
    TestTables().MateEquipment.Put({.ID = 11, .maxFragmentCount = 4, .iconName = "WardenCap"});
    TestTables().MateEquipment.Put({.ID = 12, .maxFragmentCount = 6, .iconName = "WardenBoots"});
    TestTables().Language.Put({.id = 144100, .en = "cheers"});
    TestTables().Language.Put({.id = 144101, .en = "shots"});
    for (const int text : {40001, 40002, 40003, 40004, 40005, 144001, 144002}) AddText(text);
  }

  ~GameMateTest() override { pellam::ContrastTest::OverrideMetas(std::nullopt); }

  Ref<GameMatePanel> Open() {
    Scenes::LoadNow("Game_Mate");
    RunFrames(2);
    return Scenes::FindComponent<GameMatePanel>();
  }

  static std::string Header(const Ref<GameMatePanel>& screen) { return TextAt(screen, "Header"); }

  // Goes through the button handler with the mate's own scene object, so a switch takes the same
  // path as a click.
  static void Show(const Ref<GameMatePanel>& screen, int mateId) {
    screen->OnClickBtn(screen->object()->At(Format("Mates/Mate{0}", mateId)));
  }
};

TEST_F(GameMateTest, AMateWithoutPiecesIsOwnedAtSight) {
  const auto screen = Open();
  EXPECT_EQ(Header(screen), "(0/0) cheers");
  EXPECT_EQ(Profile().MateState(0), pellam::MateState::MateOwn);
}

TEST_F(GameMateTest, SwitchingAwayLeavesTheFragmentsInFlightPendingAndTheLastMakesHerOwned) {
  Profile().AddEquipmentFragments(11, 4);
  Profile().AddEquipmentFragments(12, 6);
  const auto screen = Open();
  // No frame runs between this switch and the next, so the flight has no time to land. The two
  // seconds that follow pass with mate 0 shown, and the 4 and 6 fragments must still be pending
  // afterwards.
  Show(screen, 1);
  EXPECT_EQ(Header(screen), "(0/2) shots");
  Show(screen, 0);
  RunSeconds(2);
  EXPECT_EQ(Profile().GetTempEquipmentFragments(11), 4);
  EXPECT_EQ(Profile().GetTempEquipmentFragments(12), 6);

  Show(screen, 1);
  // Again: the shown mate's button changes nothing.
  Show(screen, 1);
  RunSeconds(2);
  EXPECT_EQ(Profile().GetTempEquipmentFragments(11), 0);
  EXPECT_EQ(Profile().GetTempEquipmentFragments(12), 0);
  EXPECT_EQ(Profile().MateState(1), pellam::MateState::MateOwn);
  EXPECT_EQ(Header(screen), "(2/2) shots");
  screen->OnClickEquip();
  EXPECT_EQ(Profile().CurMateSelect(), 1);
}

TEST_F(GameMateTest, AnUnfinishedMateCannotBeEquipped) {
  // Fills the four-fragment piece and leaves the six-fragment one empty, hence one finished piece
  // of two. Equipping must then leave the selection at mate 0.
  Profile().AddEquipmentFragments(11, 4);
  const auto screen = Open();
  Show(screen, 1);
  RunSeconds(2);
  EXPECT_EQ(Header(screen), "(1/2) shots");
  screen->OnClickEquip();
  EXPECT_EQ(Profile().CurMateSelect(), 0);
  EXPECT_EQ(Profile().MateState(1), pellam::MateState::MateCollecting);
}

}  // namespace
