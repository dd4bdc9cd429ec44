/*
 * Checks a scroll area that serves a long list with a few reused cells, and a page view that snaps
 * to whole pages. Rows are bound first, then the content is moved by setting its position or by a
 * simulated drag, and the tests read back what is shown. How the content last moved matters too:
 * it decides which rows are expected next and how soon.
 */
#include "engine/input/input.h"
#include "game/lobby/map/page_view.h"
#include "support/engine_test.h"

namespace {

class ScrollAreasTest : public EngineTest {
 protected:
  // The template is written before any test spawns an area, since the areas name it as "@cell".
  ScrollAreasTest() { WriteContent("templates/cell.yaml", "{size: 100, ScrollableCell: {}}"); }

  // Rows of 100 behind a viewport of 400.
  Ref<ScrollableAreaController> SpawnColumn() {
    return Spawn(R"(
size: 400
ScrollArea: {content: Content}
ScrollableAreaController: {cellPrefab: "@cell", cellWidth: 100, cellHeight: 100}
children:
  Content: {anchor: top, pivot: [0.5, 1]}
)")
        ->GetComponent<ScrollableAreaController>();
  }

  // The rows all hold the same value, so only their number matters here.
  static void Bind(const Ref<ScrollableAreaController>& area, size_t rows) {
    area->Init();
    area->InitializeWithData(std::vector<std::any>(rows, 0));
    RunFrames();
  }

  // From the back to the front.
  static std::vector<int> Shown(const Ref<ScrollableAreaController>& area) {
    std::vector<int> rows;
    for (const auto& cell : area->object()->ComponentsInChildren<ScrollableCell>()) {
      // A cell must lie where its row belongs, whichever row it served before: row 3 sits at y =
      // -300.
      EXPECT_EQ(cell->object()->localPosition().y, -100.0f * static_cast<float>(cell->DataIndex()));
      rows.push_back(cell->DataIndex());
    }
    return rows;
  }
};

TEST_F(ScrollAreasTest, FiveCellsServeAnyPlaceInTheList) {
  const auto area = SpawnColumn();
  Bind(area, 500);
  // The first row is the offset divided by 100, rounded down, so 420 gives 4. The offset 99,999
  // lies beyond the list's 50,000 and stops at 500 - 5 = 495, which keeps all five cells in use.
  const std::pair<float, int> stops[] = {{100, 1},      {420, 4},      {30'000, 300},
                                         {29'800, 298}, {99'999, 495}, {0, 0}};
  for (const auto [y, first] : stops) {
    area->setContentAnchoredPosition({0, y});
    EXPECT_EQ(Shown(area), (std::vector{first + 4, first + 3, first + 2, first + 1, first})) << y;
  }
}

TEST_F(ScrollAreasTest, BindingAgainMakesNoCellsAndLeavesNoOldOnes) {
  const auto area = SpawnColumn();
  Bind(area, 20);
  // Scrolled to row 10 before the shorter list is bound, so rows that no longer exist would show.
  // All five cells remain under the content, but only three of them serve a row.
  area->setContentAnchoredPosition({0, 1000});
  Bind(area, 3);
  EXPECT_EQ(area->object()->Child(0)->childCount(), 5);
  EXPECT_EQ(Shown(area), (std::vector{2, 1, 0}));
}

// The rows beside those that are bound are the ones that come into view next, the one the content
// last moved towards first, and none beyond the list's ends.
TEST_F(ScrollAreasTest, TheRowsBesideThoseBoundComeFirstTheWayTheContentMoves) {
  const auto area = SpawnColumn();
  area->Init();
  std::vector<std::any> rows;
  // Each row holds its own number, so the items that come back tell which rows they are.
  for (int row = 0; row < 20; ++row) rows.emplace_back(row);
  area->InitializeWithData(std::move(rows));
  const auto beside = [&] {
    std::vector<int> items;
    for (const std::any& each : area->ItemsBeside()) items.push_back(std::any_cast<int>(each));
    return items;
  };
  // At 700 rows 7 to 11 are bound and the content came from above, so 12 comes before 6. At 650 it
  // moves back, so 5 comes before 11. At 1600 the bound rows end with the last, 19, which leaves
  // only 14.
  const std::pair<float, std::vector<int>> stops[] = {
      {0, {5}}, {700, {12, 6}}, {650, {5, 11}}, {1600, {14}}, {1000, {9, 15}}};
  for (const auto& [y, expected] : stops) {
    area->setContentAnchoredPosition({0, y});
    EXPECT_EQ(beside(), expected) << y;
  }
}

// At the pace of its last move, the content binds a row beside in so many frames, the way it
// moves; at rest, in none.
TEST_F(ScrollAreasTest, TheFramesUntilTheNextRowIsBoundFollowTheLastMove) {
  const auto area = SpawnColumn();
  Bind(area, 20);
  EXPECT_FALSE(area->FramesToNextRow());
  // From 0 to 30 the pace is 30 a frame with 70 left to the border at 100. Back to 10 it is 20
  // with 10 left to 0, and on to 260 it is 250 with 40 left to 300.
  const std::pair<float, float> moves[] = {{30, 70.0f / 30}, {10, 10.0f / 20}, {260, 40.0f / 250}};
  for (const auto [y, frames] : moves) {
    area->setContentAnchoredPosition({0, y});
    ASSERT_TRUE(area->FramesToNextRow()) << y;
    EXPECT_NEAR(*area->FramesToNextRow(), frames, 1e-3f) << y;
  }
  // Frames without a move bring the content to rest, and the last pace no longer counts.
  RunFrames(2);
  EXPECT_FALSE(area->FramesToNextRow());
}

TEST_F(ScrollAreasTest, PagesSnapToTheirPlacesAfterASecondBinding) {
  const auto pages = Spawn(R"(
Canvas: {}
children:
  View:
    size: 400
    ScrollArea: {content: Content, horizontal: true, vertical: false}
    PageView: {cellPrefab: "@cell", cellWidth: 400, cellHeight: 400, sensitivity: 0.7}
    children:
      Content: {anchor: left, pivot: [0, 0.5]}
)")
                         ->ComponentAt<PageView>("View");
  pages->InitializeWithData(std::vector<std::any>(3, 0));
  pages->InitializeWithData(std::vector<std::any>(5, 0));

  // A drag of 60 is too short, so the page springs back. One of 140 turns a page, and one of 500
  // still turns only one, although it is longer than a page of 400.
  const std::pair<float, int> drags[] = {{-60, 0}, {-140, 1}, {-500, 2}, {140, 1}};
  for (const auto [way, page] : drags) {
    Input::Press({320, 568});
    RunFrames();
    Input::Move({320 + way, 568});
    RunFrames();
    Input::Release();
    // The snap takes time after the release, so the place is checked only once it has settled.
    RunSeconds(0.4f);
    EXPECT_EQ(pages->currentPage(), page) << way;
    EXPECT_NEAR(pages->getContentAnchoredPosition().x, -400.0f * static_cast<float>(page), 0.01f)
        << way;
  }
}

}  // namespace
