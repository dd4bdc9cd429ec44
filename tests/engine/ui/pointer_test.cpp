/*
 * Sends touches through Input to buttons and scroll areas on spawned canvases and checks who
 * answers. Each recorded button appends its name to one string, so that string shows both which
 * buttons were clicked and in what order. Swipe gives the press, each move and the release a frame
 * of their own, and Tap is a swipe that goes nowhere. The last test uses no touches and checks the
 * arithmetic of a row layout.
 */
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{320, 568};

// It is an Object as well so that BindWeak can hold the fixture weakly in the buttons' click
// handlers.
class PointerTest : public EngineTest, public Object {
 protected:
  void Record(const Ref<SceneObject>& button) {
    button->GetComponent<Button>()->onClick.Add(
        BindWeak([this, name = button->name()] { clicks += name; }));
  }

  static void Swipe(Vec2 from, Vec2 to, int frames = 1) {
    Input::Press(from);
    RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      RunFrames();
    }
    Input::Release();
    RunFrames();
  }

  static void Tap(Vec2 at) { Swipe(at, at); }

  Ref<SceneObject> SpawnButton(const std::string& name, int sortOrder) {
    const auto canvas = Spawn("{Canvas: {sortOrder: " + std::to_string(sortOrder) +
                              "}, children: {" + name + ": {size: 100, Button: {}}}}");
    Record(canvas->Child(0));
    return canvas;
  }

  // A viewport of 200 by 200 over the top of a column of 1000, with a button in view and one below.
  Ref<ScrollArea> SpawnList() {
    // Measured from the top of the content, A covers 10 to 190 and B 210 to 390, while the
    // viewport ends at 200. B is therefore wholly cut off until the content has moved up.
    const auto canvas = Spawn(R"(
Canvas: {}
children:
  View:
    size: 200
    Mask: {}
    ScrollArea: {content: Content}
    children:
      Content:
        anchor: top
        pivot: [0.5, 1]
        size: [200, 1000]
        children:
          A: {anchor: top, at: [0, -100], size: 180, Button: {}}
          B: {anchor: top, at: [0, -300], size: 180, Button: {}}
)");
    Record(canvas->At("View/Content/A"));
    Record(canvas->At("View/Content/B"));
    return canvas->ComponentAt<ScrollArea>("View");
  }

  std::string clicks;
};

TEST_F(PointerTest, TheHighestSortOrderAndThenTheNewestCanvasTakesTheTouch) {
  const auto high = SpawnButton("H", 5);
  SpawnButton("O", 0);
  const auto newest = SpawnButton("N", 0);
  Tap(kCentre);
  high->SetActive(false);
  Tap(kCentre);
  // The newest canvas is still drawn but lets the touch through, so the older one of the same
  // order gets it.
  newest->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Tap(kCentre);
  EXPECT_EQ(clicks, "HNO");
}

TEST_F(PointerTest, AButtonThatIsOffStillStopsTheTouchAndOneThatIsLeftIsNotClicked) {
  SpawnButton("A", 0);
  const auto upper = SpawnButton("B", 0)->ComponentAt<Button>("B");
  // The button reaches 50 from its centre, so the finger lifts well outside it.
  Swipe(kCentre, kCentre + Vec2(200, 0));
  upper->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, "");
}

TEST_F(PointerTest, AMaskCutsTouchesAndADragIsNoClick) {
  const auto area = SpawnList();
  // This is the middle of B, which the mask hides, so nothing is clicked.
  Tap(kCentre - Vec2(0, 200));
  // Five pixels are too few for a drag: the press still counts as a click on A and the content
  // stays put.
  Swipe(kCentre, kCentre + Vec2(0, 5));
  EXPECT_EQ(clicks, "A");
  EXPECT_EQ(area->content->anchoredPosition().y, 0);

  Swipe(kCentre, kCentre + Vec2(0, 60), 3);
  EXPECT_EQ(clicks, "A");
  EXPECT_GE(area->content->anchoredPosition().y, 60);
}

TEST_F(PointerTest, AFlingCoastsAndComesToRestInsideTheEnds) {
  const auto area = SpawnList();
  Swipe(kCentre, kCentre + Vec2(0, 400), 4);
  RunSeconds(2);
  // The content is 1000 high in a viewport of 200, so it can move by 800 at most.
  EXPECT_NEAR(area->content->anchoredPosition().y, 800, 0.01f);

  Swipe(kCentre, kCentre + Vec2(0, 300), 10);
  // Pulled on from the end, the content may pass 800 for a while, and then it springs back to it.
  EXPECT_GT(area->content->anchoredPosition().y, 800);
  RunSeconds(2);
  EXPECT_NEAR(area->normalizedPosition().y, 0, 0.001f);
}

TEST_F(PointerTest, ALayoutClosesTheGapOfAHiddenChild) {
  const auto row = Spawn(
      "{Layout: {kind: row, spacing: [10, 0], fitWidth: true}, children: {A: {size: 100}, B: "
      "{size: 50}, C: {size: 30}}}");
  RunFrames();
  // 100 + 10 + 50 + 10 + 30 = 200. The row is centred on its origin, so C, 30 wide at the right
  // end, has its middle at 100 - 15 = 85.
  EXPECT_EQ(row->size().x, 200);
  EXPECT_EQ(row->At("C")->localPosition().x, 85);
  row->At("B")->SetActive(false);
  RunFrames();
  // Without B and its gap the width is 140, so A's middle is at -70 + 50 = -20 and C's at 70 - 15
  // = 55.
  EXPECT_EQ(row->At("A")->localPosition().x, -20);
  EXPECT_EQ(row->At("C")->localPosition().x, 55);
}

}  // namespace
}  // namespace engine
