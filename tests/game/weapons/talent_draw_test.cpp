/*
 * Covers the draw of a talent, from the choice of its price band to the result on the screen.
 * FindBand looks up the band for the number of the draw, BuildRates turns its texts into weights
 * for the talents that can be drawn, and Pick chooses one by a roll. The first tests call these
 * steps directly. The later ones press Draw on the screen and check that points, draw count and
 * talent level change together or not at all.
 */
#include "../results/results_fixture.h"
#include "game/app/kit/alert_tips.h"
#include "game/modes/dungeon/dungon_controller.h"
#include "game/weapons/talent_controller.h"

namespace {

using TalentDraw::Rates;

// Two talents; the first is one level from its top.
class TalentDrawTest : public ResultsTest {
 protected:
  TalentDrawTest() {
    TestTables().Talent.Put({.ID = 1, .talentInfo = "44011", .increaseParam = 5, .maxLevel = 1});
    TestTables().Talent.Put({.ID = 2, .talentInfo = "44012", .increaseParam = 3, .maxLevel = 10});
    for (const int text : {44011, 44012, 143001, 143002, 143003, 143004, 143005, 143006, 143007})
      AddText(text);
    TestTables().Language.Put({.id = 44011, .en = "+{0}%"});
  }

  // The upper end goes into drawMinCount, the field by which bands are found. Calling this again
  // with the same ID replaces the band.
  static void Band(int id, int upTo, int cost, std::vector<std::string> rates) {
    TestTables().TalentNum.Put(
        {.ID = id, .drawMinCount = upTo, .costPoint = cost, .skillRates = std::move(rates)});
  }

  static Ref<TalentController> Open() {
    const auto screen = CreateObject<TalentController>("Prefabs/UI/TalentCanvas");
    RunFrames();
    return screen;
  }

  static bool DrawEnabled(const Ref<TalentController>& screen) {
    return screen->object()->ComponentAt<Button>("Draw")->interactable();
  }
};

TEST_F(TalentDrawTest, BandsAreFoundByTheirUpperEnd) {
  pellam::Table<pellam::TalentNumDefine> bands;
  // The drawMaxCount of 5 plays no part: draw 2 already belongs to band 2, as the first whose
  // drawMinCount is not below it.
  bands.Put({.ID = 1, .drawMinCount = 1, .drawMaxCount = 5, .costPoint = 10});
  bands.Put({.ID = 2, .drawMinCount = 3, .costPoint = 20});
  bands.Put({.ID = 3, .drawMinCount = 1000, .costPoint = 30});
  struct Case {
    int draw;
    int band;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{1000, 3}}) {
    EXPECT_EQ(TalentDraw::FindBand(bands, c.draw)->id, c.band) << "draw " << c.draw;
  }
  // Past the last band's end there is no band at all.
  EXPECT_FALSE(TalentDraw::FindBand(bands, 1001));
}

TEST_F(TalentDrawTest, RatesKeepTheCandidatesAndTheRollTakesTheFirstSumThatReachesIt) {
  // Talent 3 is no candidate and is dropped, and the two entries without a colon are passed over.
  // That leaves 10 and 30, a total of 40.
  Band(1, 5, 10, {"1:10", "2:30", "3:50", "odd", "2"});
  const auto rates = TalentDraw::BuildRates(Tables().GetTalentNumByID(1), {1, 2});
  ASSERT_TRUE(rates);
  EXPECT_EQ(TalentDraw::TotalWeight(*rates), 40);
  int first = 0;
  for (int roll = 0; roll < 40; ++roll) first += TalentDraw::Pick(*rates, roll) == 1;
  // Rolls 0 to 10 are reached by the first sum of 10, which makes eleven of the forty and not ten.
  EXPECT_EQ(first, 11);
  // A sum of 0 already reaches a roll of 0, so even a weight of 0 can be picked. Without any rates
  // the answer is 0.
  EXPECT_EQ(TalentDraw::Pick(Rates{{{5, 0}, {6, 3}}}, 0), 5);
  EXPECT_EQ(TalentDraw::Pick(Rates{}, 0), 0);
}

TEST_F(TalentDrawTest, ABrokenOrRepeatedRateSpoilsTheBand) {
  // A weight that is no number, or a talent named twice, makes the whole band unusable, whereas an
  // entry without a colon is merely skipped.
  for (const std::vector<std::string>& rates :
       {std::vector<std::string>{"1:x"}, std::vector<std::string>{"2:1", "2:4"}}) {
    Band(1, 5, 10, rates);
    EXPECT_FALSE(TalentDraw::BuildRates(Tables().GetTalentNumByID(1), {1, 2}));
    ExpectError("broken rate");
  }
}

TEST_F(TalentDrawTest, ADrawChargesOnceAndRaisesTheDrawnTalent) {
  Band(1, 5, 10, {"2:1"});
  // Enough for two draws at 10 points, so the second press is stopped by the draw under way and
  // not by a lack of points.
  Profile().SetTalentPoint(25);
  const auto screen = Open();
  Press(screen, "Draw");
  Press(screen, "Draw");
  EXPECT_EQ(Profile().GetTalentPoint(), 15);
  EXPECT_EQ(Profile().GetDrawTalentCount(), 1);
  EXPECT_EQ(Profile().GetTalentSkills(2), 1);
  RunSeconds(5);
  EXPECT_EQ(TextAt(screen, "Result/Card/Levels/Before/Number"), "0");
  EXPECT_EQ(TextAt(screen, "Result/Card/Levels/After/Number"), "1");
  Press(screen, "Result/Card/Ok");
  EXPECT_TRUE(DrawEnabled(screen));
  EXPECT_EQ(TextAt(screen, "Ring/Cell2/Level/Number"), "1");
}

TEST_F(TalentDrawTest, APressThatCannotRaiseAnythingSpendsNothing) {
  Profile().SetTalentPoint(25);
  // Talent 1 has a single level, so this puts it at its top.
  Profile().AddTalentSkills(1);
  // A band whose only talent is at its top.
  Band(1, 5, 10, {"1:5"});
  auto screen = Open();
  Press(screen, "Draw");
  ExpectError("offers no talent");
  EXPECT_TRUE(DrawEnabled(screen));

  // Every talent at its top.
  for (int level = 0; level < 10; ++level) Profile().AddTalentSkills(2);
  Press(screen, "Draw");
  EXPECT_TRUE(DrawEnabled(screen));
  const auto tip = Scenes::FindComponent<AlertTips>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->object()->ComponentInChildren<Text>()->text(), "You All talent is Max level!");

  // Short of points, the dungeon opens in its place, where points are won.
  Destroy(screen->object());
  Band(1, 5, 50, {"2:5"});
  Profile().SetTalentPoint(0);
  // Gives talent 2, now at level 10, room to rise. Otherwise the press would end in the message
  // about top levels before the points mattered.
  TestTables().Talent.Put({.ID = 2, .talentInfo = "44012", .increaseParam = 3, .maxLevel = 20});
  screen = Open();
  Press(screen, "Draw");
  RunFrames();
  ExpectError("GetDungonMapByID");
  EXPECT_FALSE(screen);
  EXPECT_TRUE(Scenes::FindComponent<DungonController>());
  // The way to the dungeon counts as no draw: count, points and level stay as they were.
  EXPECT_EQ(Profile().GetDrawTalentCount(), 0);
  EXPECT_EQ(Profile().GetTalentPoint(), 0);
  EXPECT_EQ(Profile().GetTalentSkills(2), 10);
}

}  // namespace
