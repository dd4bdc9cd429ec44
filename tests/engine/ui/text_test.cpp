#include "engine/ui/text.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
 protected:
  // A label of 100 by 40 on one line, its lower left corner at the origin of its own units.
  Ref<Text> Label(const std::string& style, const std::string& text) {
    const Ref<SceneObject> canvas = Spawn(
        "{Canvas: {}, children: {Label: {size: [100, 40], pivot: [0, 0], Text: {wrap: false, " +
        style + "}}}}");
    const Ref<Text> label = canvas->Child(0)->GetComponent<Text>();
    label->SetText(text);
    return label;
  }
};

TEST_F(TextTest, TheLettersMeetTheEdgeThatTheyAreAlignedTo) {
  struct Case {
    const char* align;
    float edge;
  };
  for (const Case& each : {Case{"left", 0}, Case{"center", 0.5f}, Case{"right", 1}}) {
    const Ref<Text> label = Label(Format("align: {0}", each.align), "180");
    const Rect letters = label->lettersArea();
    const Rect own = label->object()->rect();
    EXPECT_GT(letters.width, 0) << each.align;
    EXPECT_LT(letters.width, own.width) << each.align;
    EXPECT_FLOAT_EQ(letters.PointAt({each.edge, 0.5f}).x, own.PointAt({each.edge, 0.5f}).x)
        << each.align;
    EXPECT_NEAR(letters.center().y, own.center().y, 0.01f) << each.align;
  }
}

// A text that may not shrink far enough reaches past its rectangle, on both sides when centred.
TEST_F(TextTest, TheLettersStayInsideOnlyWhileTheyMayShrinkEnough) {
  for (const float minSize : {6.0f, 24.0f}) {
    const Ref<Text> label = Label(Format("size: 28, minSize: {0}", minSize), "1500/520 1500/520");
    const Rect letters = label->lettersArea();
    const Rect own = label->object()->rect();
    const bool inside = letters.xMin() >= own.xMin() - 1 && letters.xMax() <= own.xMax() + 1;
    EXPECT_EQ(inside, minSize < 10) << minSize;
    EXPECT_NEAR(letters.center().x, own.center().x, 0.01f) << minSize;
  }
}

}  // namespace
}  // namespace engine
