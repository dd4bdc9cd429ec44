/*
 * Drives three lobby widgets through frames and checks what a player would see or touch. Each test
 * spawns a small scene from inline YAML, fetches the component under test and advances time with
 * RunFrames or RunSeconds, since slides and sprite changes need frames to progress. Results are
 * read back as page reports, renderer names, sprite names or hits on the canvas.
 */
#include "engine/render/renderer.h"
#include "engine/ui/pointer.h"
#include "game/lobby/widgets/scroll_view_3d_util.h"
#include "game/lobby/widgets/sprite_sequences.h"
#include "support/engine_test.h"

namespace {

class WidgetsTest : public EngineTest, public Object {};

TEST_F(WidgetsTest, TheCarouselTakesOneStepAtATimeAndStopsAtItsEnds) {
  const auto carousel =
      Spawn("{ScrollView3DUtil: {SingleItemWidth: 10, transContent: Row}, children: {Row: {}}}")
          ->GetComponent<ScrollView3DUtil>();
  // Three pages end at index 2, so MoveLeft on page 0 and the clicks at the last page report
  // nothing. Six calls for page 9 thus yield 1 and 2, and the row rests at -2 * 10 = -20.
  std::vector<int> reported;
  carousel->OnPageChange.Add(BindWeak([&](int index) { reported.push_back(index); }));
  carousel->SetMaxIndex(3);
  carousel->MoveLeft();
  for (int press = 0; press < 3; ++press) {
    carousel->OnClickToJump(9);
    carousel->OnClickToJump(9);
    RunSeconds(0.3f);
  }
  EXPECT_EQ(reported, (std::vector{1, 2}));
  EXPECT_EQ(carousel->transContent->localPosition().x, -20);
}

// A page is as wide as the view: the item on it is drawn, and the next one while it slides in. One
// that its template leaves undrawn stays so.
TEST_F(WidgetsTest, TheCarouselDrawsOnlyTheItemsInView) {
  const auto carousel = Spawn(R"(
ScrollView3DUtil: {SingleItemWidth: 10, transContent: Row}
children:
  Row:
    children:
      A: {MeshRenderer: {mesh: cube}}
      B: {at: [10, 0, 0], children: {Part: {MeshRenderer: {mesh: cube}}, Off: {MeshRenderer: {enabled: false, mesh: cube}}}}
      C: {at: [20, 0, 0], MeshRenderer: {mesh: cube}}
)")
                            ->GetComponent<ScrollView3DUtil>();
  carousel->SetMaxIndex(3);
  // Joins the names of the enabled renderers under the row. Off would appear here if the carousel
  // switched on a renderer that its template disables.
  const auto drawn = [&] {
    std::string names;
    for (const Ref<Renderer>& renderer : carousel->transContent->ComponentsInChildren<Renderer>()) {
      if (renderer->enabled()) names += renderer->object()->name();
    }
    return names;
  };
  RunFrames();
  EXPECT_EQ(drawn(), "A");
  carousel->MoveRight();
  RunSeconds(0.1f);
  EXPECT_EQ(drawn(), "APart");
  RunSeconds(0.3f);
  EXPECT_EQ(drawn(), "Part");
  carousel->MoveRight();
  RunSeconds(0.4f);
  EXPECT_EQ(drawn(), "C");
}

TEST_F(WidgetsTest, ASequenceSkipsItsLastSpriteAndRestsOnItsFirst) {
  const auto image = Spawn(R"(
Image: {sprite: icons/coin}
SequenceOfFramesAni: {mImage: ., loopTimes: 2, mSequenceSprite: [icons/coin, icons/star, icons/key, icons/lock]}
)")
                         ->GetComponent<Image>();
  // Starts with the sprite the image is spawned with, so that only changes are recorded. Two loops
  // over four sprites show three each, never the lock, and then return to the coin.
  std::vector<std::string> shown = {"coin"};
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames();
    if (image->sprite()->name() != shown.back()) shown.push_back(image->sprite()->name());
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"coin", "star", "key", "coin", "star", "key", "coin"}));
}

TEST_F(WidgetsTest, AShapedImageTakesTouchesOnlyInsideItsPolygon) {
  Spawn(
      "{Canvas: {}, children: {Sail: {size: 200, CustomerImage: {raycastTarget: true, "
      "polyCollider: [[-100, -100], [100, -100], [0, 100]]}}}}");
  // The second point is 90 right and 90 up from this one. That is still within the 200-wide
  // square, but at height 90 the triangle reaches only 5 to either side.
  EXPECT_TRUE(Ui::Covers({320, 568}));
  EXPECT_FALSE(Ui::Covers({410, 658}));
}

}  // namespace
