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

TEST_F(WidgetsTest, ASequenceSkipsItsLastSpriteAndRestsOnItsFirst) {
  const auto image = Spawn(R"(
Image: {sprite: icons/coin}
SequenceOfFramesAni: {mImage: ., loopTimes: 2, mSequenceSprite: [icons/coin, icons/star, icons/key, icons/lock]}
)")
                         ->GetComponent<Image>();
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
  EXPECT_TRUE(Ui::Covers({320, 568}));
  EXPECT_FALSE(Ui::Covers({410, 658}));
}

}  // namespace
