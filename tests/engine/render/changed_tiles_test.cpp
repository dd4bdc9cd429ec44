#include "engine/render/gl/changed_tiles.h"

#include <gtest/gtest.h>

namespace engine::gl {
namespace {

// Three columns of squares, the last 8 pixels wide, and two rows, the last 4 pixels high.
TEST(ChangedTilesTest, AnAreaMarksOnlyTheSquaresWhollyInsideItAndThoseThatItCoversToTheEdge) {
  struct Case {
    Rect area;
    std::vector<Rect> marked;
  };
  const std::vector<Case> cases = {
      {Rect(0, 0, 16, 16), {Rect(0, 0, 16, 16)}},   {Rect(1, 0, 16, 16), {}},
      {Rect(0, 0, 40, 20), {Rect(0, 0, 40, 20)}},   {Rect(16, 0, 23.5f, 20), {Rect(16, 0, 16, 20)}},
      {Rect(-5, -5, 30, 60), {Rect(0, 0, 16, 20)}},
  };
  for (const Case& each : cases) {
    ChangedTiles tiles(40, 20);
    tiles.MarkInside(each.area);
    EXPECT_EQ(tiles.Areas(0), each.marked) << each.area.x << " " << each.area.width;
  }
  // Leaving out those that another marks.
  ChangedTiles tiles(40, 20);
  ChangedTiles middle(40, 20);
  middle.Mark(Rect(20, 2, 1, 1));
  tiles.MarkInsideUnless(Rect(0, 0, 40, 20), middle);
  EXPECT_EQ(tiles.Areas(0),
            (std::vector<Rect>{Rect(0, 0, 16, 16), Rect(32, 0, 8, 16), Rect(0, 16, 40, 4)}));
}

TEST(ChangedTilesTest, UnmarkingLeavesOutWhatTheOtherMarksOrTheAreasTouch) {
  const std::vector<Rect> allButTheMiddle = {Rect(0, 0, 16, 16), Rect(32, 0, 8, 16),
                                             Rect(0, 16, 40, 4)};
  ChangedTiles tiles(40, 20);
  tiles.Mark(Rect(0, 0, 40, 20));
  ChangedTiles middle(40, 20);
  middle.Mark(Rect(20, 2, 1, 1));
  tiles.Unmark(middle);
  EXPECT_EQ(tiles.Areas(0), allButTheMiddle);
  ChangedTiles touched(40, 20);
  touched.Mark(Rect(0, 0, 40, 20));
  touched.Unmark(std::vector<Rect>{Rect(20, 2, 1, 1)});
  EXPECT_EQ(touched.Areas(0), allButTheMiddle);
}

// What changed is marked only where nothing hides it, and it counts as seen there even where an
// earlier change had marked it already.
TEST(ChangedTilesTest, MarkingUnlessHiddenTellsWhetherAnyOfTheAreasShows) {
  ChangedTiles hidden(40, 20);
  hidden.Mark(Rect(0, 0, 16, 16));
  ChangedTiles tiles(40, 20);
  EXPECT_FALSE(tiles.MarkUnless(std::vector<Rect>{Rect(2, 2, 4, 4), Rect(8, 8, 2, 2)}, hidden));
  EXPECT_EQ(tiles.share(), 0);
  EXPECT_TRUE(tiles.MarkUnless(std::vector<Rect>{Rect(0, 0, 20, 4)}, hidden));
  EXPECT_EQ(tiles.Areas(0), (std::vector<Rect>{Rect(16, 0, 16, 16)}));
  EXPECT_TRUE(tiles.MarkUnless(std::vector<Rect>{Rect(20, 2, 1, 1)}, hidden));
  EXPECT_EQ(tiles.Areas(0), (std::vector<Rect>{Rect(16, 0, 16, 16)}));
}

TEST(ChangedTilesTest, AClearedMapMarksAgainAsANewOneOfItsSize) {
  ChangedTiles tiles(40, 20);
  tiles.Mark(Rect(0, 0, 40, 20));
  tiles.Clear();
  EXPECT_EQ(tiles.share(), 0);
  EXPECT_FALSE(tiles.Touches(std::vector<Rect>{Rect(0, 0, 40, 20)}));
  tiles.Mark(Rect(20, 2, 1, 1));
  ChangedTiles fresh(40, 20);
  fresh.Mark(Rect(20, 2, 1, 1));
  EXPECT_EQ(tiles.width(), 40);
  EXPECT_EQ(tiles.height(), 20);
  EXPECT_EQ(tiles.Areas(0), fresh.Areas(0));
}

// Five columns and four rows of squares: a square grows into the eight around it, cut at the
// edges of the picture, and keeping only those that another marks leaves the rest out.
TEST(ChangedTilesTest, GrowingMarksTheNeighboursWithinThePictureAndKeepingCutsToTheOther) {
  ChangedTiles tiles(80, 64);
  tiles.Mark(Rect(40, 40, 1, 1));
  tiles.Mark(Rect(0, 0, 1, 1));
  tiles.Grow();
  EXPECT_EQ(tiles.Areas(0),
            (std::vector<Rect>{Rect(0, 0, 32, 16), Rect(0, 16, 64, 16), Rect(16, 32, 48, 32)}));
  EXPECT_FLOAT_EQ(tiles.share(), 12.0f / 20);
  ChangedTiles right(80, 64);
  right.Mark(Rect(48, 0, 32, 64));
  tiles.Keep(right);
  EXPECT_EQ(tiles.Areas(0), (std::vector<Rect>{Rect(48, 16, 16, 48)}));
}

}  // namespace
}  // namespace engine::gl
