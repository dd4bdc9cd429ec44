/*
 * Drives the ranking screens as a player would: makes a panel from its prefab, presses its buttons
 * by path and then reads the profile back. The fixture builds on ResultsTest, whose Press helper
 * it uses, and sets a fixed clock, texts and a rank record on top. Buttons are pressed twice in a
 * row where a panel must act once, and an empty handle afterwards shows that the panel has
 * destroyed itself.
 */
#include "../results/results_fixture.h"
#include "engine/system/wall_clock.h"
#include "engine/ui/text_field.h"
#include "game/app/util/prvent_multiple_call.h"
#include "game/modes/ranking/ranking_level_enter.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_reward_panel.h"
#include "game/modes/ranking/user_rank_info_panel.h"
#include "game/results/physical_contrl.h"

namespace {

// A player in the middle of an attempt, with stamina and dollars to spend.
class RankingScreensTest : public ResultsTest {
 protected:
  RankingScreensTest() {
    WallClock::SetVirtual(1767268800);
    for (int text = 116001; text <= 116030; ++text) AddText(text);
    for (const int text : {44001, 30006}) AddText(text);
    TestTables().Level.Put({.ID = 1, .rankTargetScore = 200});
    Profile().SetHp(3);
    // Stamina stands in two places, the profile and this static value; both are set to 3 so that
    // they agree whichever one a screen reads.
    PhysicalContrl::physicalVaule = 3;
    Profile().InitMRankData(pellam::RankData{.RankingSerNum = "ID:12345678", .Country = "DE"});
  }
};

TEST_F(RankingScreensTest, AnEntryThatTheGuardRefusesNeitherCostsStaminaNorStartsTheClock) {
  const auto enter = CreateObject<RankingLevelEnter>("Prefabs/UI/RankingLeveLEnter");
  enter->OnInit(1, 1);
  // entry() answers false when the guard was free and takes it in the same call, so the presses
  // below find it taken until reset().
  ASSERT_FALSE(PrventMultipleCall::entry());  // Another start is under way.
  Press(enter, "Card/Enter");
  Press(enter, "Card/Enter");
  RunSeconds(1);

  EXPECT_EQ(Profile().hp(), 3);
  EXPECT_FALSE(Profile().IsStartCurRank());
  EXPECT_FALSE(RankingManager::IsRanking);
  // The player may try again once the other start is done.
  EXPECT_TRUE(enter->object()->ComponentAt<Button>("Card/Enter")->interactable());
  PrventMultipleCall::reset();
}

TEST_F(RankingScreensTest, TheResetChargesOnceHoweverOftenItIsPressed) {
  Profile().SetCurRankStartOrEnd(true);
  Profile().SetRankingLv(5);
  Profile().SetDollars(700, "test");
  const auto reset = CreateObject<RankingRestPanel>("Prefabs/UI/RankingResetConfirmPanel");
  RunFrames();
  Press(reset, "Card/Pay");
  Press(reset, "Card/Pay");
  RunFrames();
  // One reset costs 300: 700 falls to 400, where a second charge would leave 100.
  EXPECT_EQ(Profile().dollars(), 400);
  EXPECT_EQ(Profile().RankingLv(), 0);

  // A new round that ended the attempt meanwhile leaves nothing to pay for.
  const auto late = CreateObject<RankingRestPanel>("Prefabs/UI/RankingResetConfirmPanel");
  RunFrames();
  Press(late, "Card/Pay");
  RunFrames();
  EXPECT_EQ(Profile().dollars(), 400);
  EXPECT_FALSE(late);
}

TEST_F(RankingScreensTest, ThePrizePanelOnlyShowsWhatTheRoundChangePaid) {
  Profile().SetDollars(50, "test");
  const auto prize = CreateObject<RankingRewardPanel>("Prefabs/UI/RankingRewardPanel");
  prize->OnInit(15000);
  RunFrames();
  EXPECT_EQ(TextAt(prize, "Card/Prize/Amount"), "x15000");
  EXPECT_TRUE(prize->object()->At("Card/Prize")->activeSelf());
  Press(prize, "Card/Ok");
  Press(prize, "Card/Ok");
  RunFrames();
  // The prize was paid before the panel opened, so the balance stays at 50 even after both
  // presses.
  EXPECT_EQ(Profile().dollars(), 50);
  EXPECT_FALSE(prize);
}

TEST_F(RankingScreensTest, WithoutCountriesTheCardKeepsTheStoredFlagAndABlankNameKeepsTheOld) {
  const auto card = CreateObject<UserRankInfoPanel>("Prefabs/UI/UserRankInfoPanel");
  RunFrames();
  // The field leaves out the "ID:" prefix of the stored "ID:12345678", and a name of blanks is not
  // saved over it.
  EXPECT_EQ(card->object()->ComponentAt<TextField>("Card/Name/Field")->text(), "12345678");
  card->object()->ComponentAt<TextField>("Card/Name/Field")->SetText("   ");
  Press(card, "Card/Save");
  RunFrames();
  EXPECT_EQ(Profile().MRankData()->Country, "DE");
  EXPECT_EQ(Profile().MRankData()->RankingSerNum, "ID:12345678");
}

}  // namespace
