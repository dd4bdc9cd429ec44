/*
 * Checks when and on which thread textures get painted. A painter given to Painted waits until the
 * pixels are needed, while one given to PaintedApart may run on another thread, started by
 * PaintAhead or by drawing a frame. Pixels waits for such work to end, so the tests call it before
 * they read what a painter wrote.
 */
#include <thread>

#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace {

class ForesightTest : public EngineTest {
 protected:
  // Closes the display after each test, so that none inherits it from the one before.
  ~ForesightTest() override { Display::Close(); }

  static void Draw() {
    Frame::Step([] { Display::DrawFrame(160, 284); });
  }

  // A picture that counts its paintings and turns its pixels white.
  static Asset<Texture> Counted(int& paintings, bool apart) {
    // The counter is held by reference and must live until the last painting.
    const auto painter = [&paintings](Texture& texture) {
      ++paintings;
      texture.Resize(4, 2);
      std::ranges::fill(texture.EditPixels(), 0xFF);
    };
    return apart ? Texture::PaintedApart(1, 1, painter) : Texture::Painted(1, 1, painter);
  }
};

TEST_F(ForesightTest, APainterApartPaintsOnAnotherThreadOnceAndPixelsWaitForIt) {
  std::thread::id paintedOn;
  const Asset<Texture> texture = Texture::PaintedApart(1, 1, [&](Texture& blank) {
    paintedOn = std::this_thread::get_id();
    blank.Resize(3, 2);
    std::ranges::fill(blank.EditPixels(), 0x80);
  });
  texture->PaintAhead();
  // Waits for the painter, which also makes it safe to read paintedOn below.
  const std::span<const uint8_t> pixels = texture->Pixels();
  EXPECT_NE(paintedOn, std::this_thread::get_id());
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(pixels.size(), 3 * 2 * 4);
  EXPECT_TRUE(std::ranges::all_of(pixels, [](uint8_t byte) { return byte == 0x80; }));
  // Already painted, so there is nothing left to start.
  EXPECT_FALSE(texture->PaintAhead());

  int paintings = 0;
  const Asset<Texture> here = Counted(paintings, false);
  // An ordinary painter is not run ahead this way; the first call for pixels runs it, and the
  // second reuses the result.
  EXPECT_FALSE(here->PaintAhead());
  EXPECT_EQ(paintings, 0);
  here->Pixels();
  here->Pixels();
  EXPECT_EQ(paintings, 1);
}

TEST_F(ForesightTest, AFailingPainterApartIsReportedAndLeavesAClearPicture) {
  const Asset<Texture> texture = Texture::PaintedApart(
      2, 2, [](Texture&) { throw ContentError(SourceLocation::In("broken.svg"), "no drawing"); });
  texture->PaintAhead();
  const std::span<const uint8_t> pixels = texture->Pixels();
  ExpectError("no drawing");
  // The size asked for stays, at four bytes a pixel, and every byte is zero.
  EXPECT_EQ(pixels.size(), 2 * 2 * 4);
  EXPECT_TRUE(std::ranges::all_of(pixels, [](uint8_t byte) { return byte == 0; }));
}

// What a scroll area's mask hides is made ready ahead, a picture a frame; what lies off the
// screen outside any mask is not.
TEST_F(ForesightTest, PicturesHiddenByAMaskAreReadyBeforeTheyScrollIn) {
  const auto canvas = Spawn(R"(
Canvas: {}
children:
  View:
    size: 200
    Mask: {}
    children:
      Near: {at: [0, -400], size: 100, Image: {}}
      Far: {at: [0, -1400], size: 100, Image: {}}
  Beyond: {at: [0, -2000], size: 100, Image: {}}
)");
  int near = 0;
  int far = 0;
  int beyond = 0;
  canvas->ComponentAt<Image>("View/Near")->SetSprite(Sprite::FromTexture(Counted(near, false)));
  canvas->ComponentAt<Image>("View/Far")->SetSprite(Sprite::FromTexture(Counted(far, false)));
  canvas->ComponentAt<Image>("Beyond")->SetSprite(Sprite::FromTexture(Counted(beyond, false)));
  Draw();
  // The sum is compared because either of the two may come first.
  EXPECT_EQ(near + far, 1);
  Draw();
  EXPECT_EQ(near + far, 2);
  Draw();
  // Both are painted by now, so a third frame adds nothing.
  EXPECT_EQ(near + far, 2);
  EXPECT_EQ(beyond, 0);

  // One that may paint apart does so on another thread, without holding up the frame.
  std::thread::id paintedOn;
  const Asset<Texture> apart = Texture::PaintedApart(1, 1, [&](Texture& blank) {
    paintedOn = std::this_thread::get_id();
    blank.Resize(2, 2);
  });
  canvas->ComponentAt<Image>("View/Near")->SetSprite(Sprite::FromTexture(apart));
  Draw();
  // Waits for the painting that the frame set going, so the thread's id can be read.
  apart->Pixels();
  // An empty id would mean that the painter did not run.
  EXPECT_NE(paintedOn, std::thread::id());
  EXPECT_NE(paintedOn, std::this_thread::get_id());
}

}  // namespace
