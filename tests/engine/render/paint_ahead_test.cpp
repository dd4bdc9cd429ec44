#include "engine/render/paint_ahead.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/render/display.h"
#include "engine/render/paint_budget.h"
#include "engine/render/portrait.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace {

class PaintAheadTest : public EngineTest {
 protected:
  ~PaintAheadTest() override { Display::Close(); }

  static void Draw(int frames = 1) {
    for (int i = 0; i < frames; ++i) Frame::Step([] { Display::DrawFrame(160, 284); });
  }

  // How often a picture of three rows was begun, and how many of its rows were painted.
  struct Count {
    int begun = 0;
    int rows = 0;
  };

  // Each part paints one row white, and takes that long: by default the whole of a frame's budget.
  static Asset<Texture> ThreeRows(Count& count,
                                  double milliseconds = PaintAhead::kMostMilliseconds) {
    return Texture::PaintedInSteps(
        2, 3, [&count, milliseconds, row = 0](Texture& texture, bool first) mutable {
          if (first) {
            row = 0;
            ++count.begun;
          }
          ++count.rows;
          // Held busy rather than asleep: on a loaded machine a short sleep can last several
          // times as long, and the budget is weighed by what the part took.
          const auto until = std::chrono::steady_clock::now() +
                             std::chrono::duration<double, std::milli>(milliseconds);
          while (std::chrono::steady_clock::now() < until) {
          }
          constexpr std::array<uint8_t, 8> kWhite = {255, 255, 255, 255, 255, 255, 255, 255};
          texture.SetRegion(0, row, 2, 1, kWhite);
          return ++row == 3;
        });
  }

  // A picture of three rows that `ahead` asks for.
  Asset<Texture> AskedFor() {
    Asset<Texture> texture = ThreeRows(count);
    ahead.Ask({texture});
    return texture;
  }

  static bool AllWhite(const Asset<Texture>& texture) {
    return std::ranges::all_of(texture->Pixels(), [](uint8_t byte) { return byte == 255; });
  }

  Count count;
  PaintAhead ahead;
};

// Painted ahead, a picture takes a part in each drawn frame, and none in a frame that is not
// drawn; drawn before it is finished, it shows the whole picture, and it is not painted again.
TEST_F(PaintAheadTest, APictureAskedForAheadIsPaintedAPartAFrameAndOnceInAll) {
  const Asset<Texture> texture = AskedFor();
  RunFrames(3);
  EXPECT_EQ(count.rows, 0);
  Draw();
  EXPECT_EQ(count.rows, 1);
  EXPECT_TRUE(texture->partlyPainted());

  const Ref<Image> shown = Spawn("{Canvas: {}, children: {Picture: {size: 40, Image: {}}}}")
                               ->ComponentAt<Image>("Picture");
  shown->SetSprite(Sprite::FromTexture(texture));
  Draw(3);
  EXPECT_EQ(Display::Capture().At(80, 142), Color::White());
  EXPECT_EQ(count.rows, 3);
  EXPECT_EQ(count.begun, 1);
  EXPECT_FALSE(texture->unpainted());
}

// Quick parts are painted as many in a frame as its budget holds, after the first, whose cost is
// not known before; a picture that waits for what it is painted from leaves the frame to the next.
TEST_F(PaintAheadTest, AFramePaintsAsManyPartsAsItsBudgetHolds) {
  Count quick;
  bool made = false;
  const Asset<Texture> waiting = Texture::PaintedInSteps(1, 1, [&made](Texture& texture, bool) {
    if (made) return true;
    texture.Wait();
    return false;
  });
  const Asset<Texture> painted = ThreeRows(quick, 0);
  ahead.Ask({waiting, painted});
  Draw();
  EXPECT_EQ(quick.rows, 3);
  EXPECT_TRUE(waiting->unpainted());
  made = true;
  Draw();
  EXPECT_FALSE(waiting->unpainted());
  EXPECT_TRUE(AllWhite(painted));
  EXPECT_EQ(quick.rows, 3);
}

// A screen in a hurry for its first pictures, as the map is when a scroll is about to bring a page
// into view, has a frame paint for the most that a frame may, rather than for its share, but only
// while one of those is still to be painted.
TEST_F(PaintAheadTest, AHurriedScreenHasAFramePaintForTheMostItMay) {
  Count later;
  // Each part costs a little more than the least share of a frame, so that a frame paints more
  // than one only in a hurry; all three fit, with most of the budget to spare for a busy machine
  // that takes the core away for a while.
  const Asset<Texture> soon = ThreeRows(count, PaintBudget::kLeastMilliseconds * 1.25);
  const Asset<Texture> after = ThreeRows(later);
  ahead.Ask({soon, after});
  ahead.Hurry(1);
  Draw();
  EXPECT_GE(count.rows, 2);
  EXPECT_EQ(later.rows, 0);
  for (int frame = 0; frame < 2 && count.rows < 3; ++frame) Draw();
  ASSERT_EQ(count.rows, 3);
  // Done with it, each frame paints for its share again: one part of a picture whose parts each
  // take the most that a frame may.
  for (int frame = 1; frame <= 2; ++frame) {
    const int before = later.rows;
    Draw();
    EXPECT_EQ(later.rows, before + 1);
  }
}

// A screen that lets go of its pictures, or asks for others, drops what was begun for it; a picture
// held by nothing else goes with it, and one that is drawn later is painted from its start.
TEST_F(PaintAheadTest, WhatAScreenNoLongerAsksForIsLetGoWhereItWasBegun) {
  Count kept;
  Count dropped;
  const Asset<Texture> texture = ThreeRows(kept);
  std::weak_ptr<Texture> alone;
  auto screen = std::make_unique<PaintAhead>();
  {
    const Asset<Texture> unheld = ThreeRows(dropped);
    alone = unheld.shared();
    screen->Ask({unheld});
  }
  Draw();
  EXPECT_EQ(dropped.rows, 1);
  screen->Ask({texture});
  EXPECT_TRUE(alone.expired());
  Draw();
  EXPECT_TRUE(texture->partlyPainted());
  screen.reset();
  EXPECT_FALSE(texture->partlyPainted());
  Draw();
  EXPECT_EQ(kept.rows, 1);

  EXPECT_TRUE(AllWhite(texture));
  EXPECT_EQ(kept.begun, 2);
  EXPECT_EQ(kept.rows, 4);
}

// A finished picture that its screen no longer asks for keeps its pixels for a few frames, for a
// screen that stops asking because it shows it now, and then lets them go.
TEST_F(PaintAheadTest, AFinishedPictureThatIsNotDrawnLetsItsPixelsGoSoonAfter) {
  const Asset<Texture> texture = AskedFor();
  Draw(3);
  ahead.Ask({});
  Draw(PaintAhead::kKeptFrames - 1);
  EXPECT_TRUE(AllWhite(texture));
  EXPECT_EQ(count.rows, 3);
  Draw();
  EXPECT_TRUE(AllWhite(texture));
  EXPECT_EQ(count.rows, 6);
}

// A template's portrait painted ahead, its model made on another thread and its bands in several
// frames, is the picture painted at once; also when its template goes away between two bands. A
// picture of a few bands draws them from the model itself, one of many from sorted copies.
TEST_F(PaintAheadTest, APortraitPaintedAheadIsThePicturePaintedAtOnce) {
  WriteContent("models/egg.yaml", "parts: {shell: {box: [1, 10, 1]}}");
  WriteContent("templates/egg.yaml", "model: egg");
  for (const float height : {700.0f, 1400.0f}) {
    const PortraitSetup setup{.size = {128, height}, .yaw = 0, .pitch = 0, .span = 24};
    const Asset<Texture> now = Portrait("egg", setup);
    const std::vector<uint8_t> whole(now->Pixels().begin(), now->Pixels().end());
    ASSERT_TRUE(std::ranges::any_of(whole, [](uint8_t byte) { return byte != 0; }));

    for (const bool templateGoes : {false, true}) {
      Resources::Clear();
      const Asset<Texture> painted = Portrait("egg", setup);
      PaintAhead asking;
      asking.Ask({painted});
      for (int wait = 0; wait < 5000 && !Resources::PrepareTemplate("egg"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // With its model made, the first part frames it, and draws the first band of a picture of
      // a few bands.
      Draw();
      if (templateGoes) {
        Resources::Clear();
        RunFrames();
      }
      // However slow the machine, each frame paints at least a row of it, so that it is done
      // within a frame a row and the frames that make its model again.
      const int most = 2 * static_cast<int>(height);
      int frames = 1;
      for (; painted->unpainted() && frames < most; ++frames) Draw();
      EXPECT_GT(frames, 1) << height << templateGoes;
      EXPECT_LT(frames, most) << height << templateGoes;
      EXPECT_TRUE(std::ranges::equal(painted->Pixels(), whole)) << height << templateGoes;
    }
  }
}

}  // namespace
