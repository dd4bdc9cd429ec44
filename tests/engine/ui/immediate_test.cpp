/*
 * Runs an immediate-mode interface inside a live scene and reads the result back from the retained
 * objects that each pass leaves behind. A test hands Show a drawing function, Show hangs it on a
 * Sketch component and runs frames, and every pass calls that function again. State travels
 * through locals captured by reference, so changing a local and running a frame changes the next
 * pass. Controls are looked up by name under the sketch's surface, and touches go through the real
 * Input, so each press and release needs a frame of its own to be seen.
 */
#include "engine/ui/immediate.h"

#include <functional>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Sketch : public ImmediateView {
 public:
  std::function<void(ImmediateUi&)> draw;

 private:
  void OnInterface(ImmediateUi& ui) override {
    // Show sets the function only after AddComponent, and calling an empty std::function would
    // throw, so a pass without one draws nothing.
    if (draw) draw(ui);
  }
};

class ImmediateTest : public EngineTest {
 protected:
  Ref<Sketch> Show(std::function<void(ImmediateUi&)> draw) {
    const Ref<Sketch> sketch = SceneObject::Create("Sketch")->AddComponent<Sketch>();
    sketch->draw = std::move(draw);
    RunFrames();
    return sketch;
  }

  // Gives a null reference until sketch_ is assigned, which is only after Show has returned and so
  // after the first pass.
  Ref<SceneObject> Find(std::string_view path) const {
    return sketch_ ? sketch_->surface()->Find(path) : Ref<SceneObject>();
  }

  static Vec2 CentreOf(const Ref<SceneObject>& object) {
    return Canvas::Of(object)->ScreenRectOf(*object).center();
  }

  // The top left corner in reference pixels from the screen's top left.
  static Vec2 TopLeftOf(const Ref<SceneObject>& object) {
    // ScreenRectOf counts screen pixels from the bottom. Dividing by the scale gives reference
    // pixels, and taking the upper edge from the canvas height turns the count round to start at
    // the top.
    const Rect rect = Canvas::Of(object)->ScreenRectOf(*object);
    const float scale = Canvas::Of(object)->scaleFactor();
    const float top = Canvas::Of(object)->object()->size().y;
    return {rect.x / scale, top - rect.yMax() / scale};
  }

  static void Tap(Vec2 at) {
    Input::Press(at);
    RunFrames();
    Input::Release();
    RunFrames();
  }

  Ref<Sketch> sketch_;
};

TEST_F(ImmediateTest, AButtonAnswersOncePerTapAndAControlLeftOutHidesAndComesBack) {
  int clicks = 0;
  bool withLabel = true;
  sketch_ = Show([&](ImmediateUi& ui) {
    if (withLabel) ui.Label({20, 20, 300, 40}, "Shots: 3");
    if (ui.Button({20, 100, 200, 80}, "Reload")) ++clicks;
  });
  EXPECT_EQ(Ui::VisibleTexts(), (std::vector<std::string>{"Shots: 3", "Reload"}));
  const Ref<SceneObject> button = Find("Reload");
  ASSERT_TRUE(button);
  EXPECT_EQ(Ui::ReceiverAt(CentreOf(button)), button);

  Tap(CentreOf(button));
  // The extra passes would show a click that is reported again after the one that answered the
  // tap.
  RunFrames(3);
  EXPECT_EQ(clicks, 1);

  withLabel = false;
  RunFrames();
  EXPECT_EQ(Ui::VisibleTexts(), std::vector<std::string>{"Reload"});
  withLabel = true;
  RunFrames();
  EXPECT_EQ(Ui::VisibleTexts(), (std::vector<std::string>{"Shots: 3", "Reload"}));

  // Off, the view leaves nothing behind; on again, it draws afresh.
  sketch_->SetEnabled(false);
  RunFrames();
  EXPECT_TRUE(Ui::VisibleTexts().empty());
  sketch_->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(Ui::VisibleTexts().size(), 2u);
}

TEST_F(ImmediateTest, TheAutomaticLayoutStacksColumnsAndWrapsRowsAtTheRightEdge) {
  sketch_ = Show([](ImmediateUi& ui) {
    ui.BeginRow();
    ui.Button("A", {250, 100});
    ui.Button("B", {250, 100});
    // 250 + 6 + 250 + 6 + 250 passes 640: it goes below.
    ui.Button("C", {250, 100});
    ui.EndRow();
    // The row's second line ends at 106 + 100 = 206, so after the gap of 6 the label starts at
    // 212. Its width of 0 means all the width there is, 640.
    ui.Label("Under the row", {0, 40});
    // Space adds its amount without a gap of its own: 212 + 40 + 6 + 30 = 288 is where the box
    // starts.
    ui.Space(30);
    ui.Box("Box", {100, 50});
  });
  EXPECT_EQ(TopLeftOf(Find("A")), Vec2(0, 0));
  EXPECT_EQ(TopLeftOf(Find("B")), Vec2(256, 0));
  EXPECT_EQ(TopLeftOf(Find("C")), Vec2(0, 106));
  EXPECT_EQ(TopLeftOf(Find("Label")), Vec2(0, 212));
  EXPECT_NEAR(Find("Label")->size().x, 640, 0.01f);
  EXPECT_EQ(TopLeftOf(Find("Box")), Vec2(0, 288));
}

TEST_F(ImmediateTest, ColourAndLetterSizeHoldForTheRestOfThePassAndCjkTextIsShaped) {
  sketch_ = Show([](ImmediateUi& ui) {
    ui.Label("plain");
    ui.color = Color::Red();
    ui.fontSize = 30;
    ui.Label("清理日志");
  });
  const auto plain = Find("Label")->GetComponent<Text>();
  // A label's object is called Label whatever it says, and the second one in a pass gets a number
  // to tell it apart.
  const auto red = Find("Label 1")->GetComponent<Text>();
  EXPECT_EQ(plain->color(), Color::White());
  EXPECT_EQ(plain->size, 24);
  EXPECT_EQ(red->color(), Color::Red());
  EXPECT_EQ(red->size, 30);
  // Four wide glyphs, not four missing boxes of nothing.
  EXPECT_GT(red->preferredWidth(), 4 * 30 * 0.8f);
}

TEST_F(ImmediateTest, AFieldGivesWhatIsTypedUntilTheCallerChangesIt) {
  std::string name = "dev";
  sketch_ = Show([&](ImmediateUi& ui) { name = ui.TextField({20, 20, 400, 60}, name, "Name"); });
  Tap(CentreOf(Find("Name")));
  Input::Type("eloper\n");
  // The newline ends the typing and does not become part of the text.
  RunFrames(2);
  EXPECT_EQ(name, "developer");
  // From here on the caller's value differs from what the field last returned, so it wins over the
  // typed text, both in the variable and on the screen.
  name = "reset";
  RunFrames(2);
  EXPECT_EQ(name, "reset");
  EXPECT_EQ(Find("Name/Text")->GetComponent<Text>()->text(), "reset");
}

TEST_F(ImmediateTest, AScrollListMakesOnlyWhatItShowsAndKeepsWhereTheFingerLeftIt) {
  Vec2 scroll;
  int clicked = -1;
  sketch_ = Show([&](ImmediateUi& ui) {
    scroll = ui.BeginScrollList(scroll, {400, 300}, "Lines");
    for (int line = 0; line < 100; ++line) {
      if (ui.Button("Line " + std::to_string(line), {400, 50})) clicked = line;
    }
    ui.EndScrollList();
  });
  // 300 pixels show lines 0 to 5 (56 apart, after an inset of 8).
  EXPECT_TRUE(Find("Lines/Content/Line 5"));
  EXPECT_FALSE(Find("Lines/Content/Line 6"));
  // The last button has no gap after it, hence the 6 taken off: 8 + 5600 - 6 + 8 = 5610.
  EXPECT_NEAR(Find("Lines/Content")->size().y, 8 + 100 * 56 - 6 + 8, 0.01f);

  scroll = {0, 56 * 50};
  RunFrames(2);
  EXPECT_TRUE(Find("Lines/Content/Line 50")->activeInHierarchy());
  EXPECT_FALSE(Find("Lines/Content/Line 0")->activeInHierarchy());

  // A drag upwards shows what lies below.
  const Vec2 centre = CentreOf(Find("Lines"));
  Input::Press(centre);
  RunFrames();
  for (int step = 1; step <= 10; ++step) {
    Input::Move(centre + Vec2(0, step * 10.0f * Canvas::Of(Find("Lines"))->scaleFactor()));
    RunFrames();
  }
  Input::Release();
  RunFrames(2);
  // The finger travels 100 reference pixels. Asking for just over 50 leaves room for the part of
  // the drag that passes before scrolling starts.
  EXPECT_GT(scroll.y, 56 * 50 + 50);
  const Vec2 left = scroll;
  RunFrames(120);
  EXPECT_GE(scroll.y, left.y);

  // A fling goes on; the second line in view is the one that a tap there presses.
  const int second = static_cast<int>(scroll.y / 56) + 1;
  Tap(CentreOf(Find("Lines/Content/Line " + std::to_string(second))));
  RunFrames();
  EXPECT_EQ(clicked, second);
}

TEST_F(ImmediateTest, AnErrorInAPassIsLoggedAndTheNextPassRunsAgain) {
  int passes = 0;
  sketch_ = Show([&](ImmediateUi& ui) {
    ui.Label("before");
    // Only the first pass throws, and it does so after a label was made, so the second pass also
    // has to cope with what the broken one left.
    if (++passes == 1) throw std::runtime_error("broken pass");
  });
  ExpectError("broken pass");
  RunFrames();
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(Ui::VisibleTexts(), std::vector<std::string>{"before"});
}

}  // namespace
}  // namespace engine
