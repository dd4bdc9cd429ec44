/*
 * Checks the watch that reports buttons and texts which run past the screen or are cut by a clip.
 * Each test spawns a canvas, runs frames with a Snap after each, and compares the findings with
 * the expected text. The first goes through still layouts, the second through a panel that tweens
 * in and out.
 */
#include "driver/on_screen.h"

#include <gmock/gmock.h>

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace driver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OnScreenTest : public EngineTest {
 protected:
  // Two frames, so that what did not move in them counts as settled.
  std::vector<std::string> SettledFindings() {
    for (int frame = 0; frame < 2; ++frame) {
      RunFrames();
      watch.Snap();
    }
    return watch.Findings();
  }

  OnScreenWatch watch;
};

TEST_F(OnScreenTest, NamesWhatRunsPastTheScreenOrItsClip) {
  // The numbers follow from the layout. Far has its centre at 320 + 300 = 620 and is 100 wide, so
  // it spans 570 to 670 and passes the edge at 640. Wide is 240 wide around 320, so it spans 200
  // to 440 and its clip cuts it at 220 and 420. In a list, rows cut along the way it scrolls are
  // fine, but one that is too wide is not. The last row spans 1118 to 1298 and its clip ends at
  // 1268, so the part it shows still passes the top at 1136.
  struct Case {
    const char* what;
    const char* children;
    // Empty when nothing should be found.
    const char* finding;
  };
  // The screen's centre is (320, 568); a viewport of 200 by 200 shows the top of a column of 1000.
  const Case cases[] = {
      {"a button past the right edge", "Far: {at: [300, 0], size: 100, Button: {}}",
       "Far spans (570.00, 518.00) to (670.00, 618.00), past the screen (0.00, 0.00) to "
       "(640.00, 1136.00)"},
      {"a button wholly off the screen", "Gone: {at: [0, 700], size: 100, Button: {}}",
       "Gone spans"},
      {"a button on the screen", "Near: {at: [260, 0], size: 100, Button: {}}", ""},
      {"a hidden or faded button",
       "Off: {active: false, at: [300, 0], size: 100, Button: {}},"
       " Faded: {at: [300, 0], size: 100, Button: {}, CanvasGroup: {alpha: 0}}",
       ""},
      {"a text inside a card's clip",
       "Card: {size: 200, Mask: {}, children: {Label: {size: [180, 40], Text: {text: Hi}}}}", ""},
      {"a button cut by a card's clip",
       "Card: {size: 200, Mask: {}, children: {Wide: {size: [240, 40], Button: {}}}}",
       "Card/Wide spans (200.00, 548.00) to (440.00, 588.00), cut by its clip (220.00, 468.00) "
       "to (420.00, 668.00)"},
      {"rows scrolled wholly and partly out of their list",
       "View: {size: 200, Mask: {}, ScrollArea: {content: Content}, children: {Content: {anchor: "
       "top, pivot: [0.5, 1], size: [200, 1000], children: {Half: {anchor: top, at: [0, -190], "
       "size: 180, Button: {}}, Below: {anchor: top, at: [0, -500], size: 180, Button: {}}}}}}",
       ""},
      {"a row that is too wide for its list",
       "View: {size: 200, Mask: {}, ScrollArea: {content: Content}, children: {Content: {anchor: "
       "top, pivot: [0.5, 1], size: [200, 1000], children: {Wide: {anchor: top, at: [0, -100], "
       "size: [240, 100], Button: {}}}}}}",
       "View/Content/Wide spans (200.00, 518.00) to (440.00, 618.00), cut by its clip"},
      {"a row shown by a list that hangs past the top",
       "View: {at: [0, 600], size: 200, Mask: {}, ScrollArea: {content: Content}, children: "
       "{Content: {anchor: top, pivot: [0.5, 1], size: [200, 1000], children: {Row: {anchor: "
       "top, at: [0, -60], size: 180, Button: {}}}}}}",
       "View/Content/Row spans (230.00, 1118.00) to (410.00, 1298.00) in its clip (220.00, "
       "1068.00) to (420.00, 1268.00), past the screen"},
  };
  for (const Case& each : cases) {
    const Ref<SceneObject> canvas =
        Spawn("{Canvas: {}, children: {" + std::string(each.children) + "}}");
    const std::vector<std::string> found = SettledFindings();
    // Every string contains the empty one, so a case without a finding needs its own check.
    if (std::string_view(each.finding).empty()) {
      EXPECT_THAT(found, IsEmpty()) << each.what;
    } else {
      // ElementsAre with one matcher also demands that there is no second finding.
      EXPECT_THAT(found, ElementsAre(HasSubstr(each.finding))) << each.what;
    }
    // A canvas left standing would add its findings to the next case.
    DestroyNow(canvas);
  }
}

// A panel that slides in from off the screen is looked at once it has arrived, also while its
// tween waits to begin; a glow that pulses for ever does not hold the check off.
TEST_F(OnScreenTest, WaitsForWhatIsOnItsWay) {
  const Ref<SceneObject> canvas =
      Spawn("{Canvas: {}, children: {Panel: {at: [0, 700], size: 100, Image: {}, Button: {}}}}");
  const Ref<SceneObject> panel = canvas->Child(0);
  // The panel starts with its centre at 568 + 700 = 1268, above the screen. It waits half a second
  // and then moves for half a second.
  Tween::AnchoredMoveY(panel, 0, 0.5f).Delay(0.5f);
  // The panel has not moved in these two frames, so only the waiting tween can tell the watch to
  // hold back.
  EXPECT_THAT(SettledFindings(), IsEmpty());
  // Now the panel is on its way, about 0.7 seconds into the one second that delay and move take
  // together.
  RunSeconds(0.7f);
  EXPECT_THAT(SettledFindings(), IsEmpty());
  RunSeconds(0.5f);
  // Sends the panel off the screen again. After 0.2 seconds this move is over while the colour
  // still pulses, so the panel must be reported.
  Tween::AnchoredMoveY(panel, 700, 0.1f);
  Tween::Color(panel->GetComponent<Image>(), Color(1, 0.8f, 0.2f), 0.5f).PingPong();
  RunSeconds(0.2f);
  EXPECT_THAT(SettledFindings(), ElementsAre(HasSubstr("Panel spans")));
}

}  // namespace
}  // namespace driver
