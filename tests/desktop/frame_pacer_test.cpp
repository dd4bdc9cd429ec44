#include "desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using desktop::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacerTest, RunsSixtyFramesASecondAtAnyPictureRate) {
  for (const auto pictureLength : {5ms, 16ms, 40ms}) {
    FramePacer::Clock::time_point now;
    FramePacer pacer(now);
    int frames = 0;
    for (const auto end = now + 10s; now < end; now += pictureLength)
      frames += pacer.TakeFrames(now);
    EXPECT_NEAR(frames, 600, 2);
  }
}

TEST(FramePacerTest, ForgetsMostOfALongStall) {
  const FramePacer::Clock::time_point start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.TakeFrames(start + 5s), FramePacer::kMostFramesAtOnce);
  EXPECT_EQ(pacer.TakeFrames(start + 5s + 20ms), 1);
}

// Pictures that keep within their frames for a second are shown at once; one that falls behind
// turns that off until they keep up for a second again. A pause does not count against them.
TEST(FramePacerTest, KnowsWhetherPicturesKeepUpWithTheClock) {
  constexpr std::chrono::nanoseconds kFrame = std::chrono::nanoseconds(1s) / 60;
  FramePacer::Clock::time_point now;
  FramePacer pacer(now + kFrame);
  const auto draw = [&](std::chrono::nanoseconds length, int pictures) {
    for (int picture = 0; picture < pictures; ++picture) pacer.TakeFrames(now += length);
  };
  draw(kFrame, 59);
  EXPECT_FALSE(pacer.keepingUp()) << "under a second";
  draw(kFrame, 1);
  EXPECT_TRUE(pacer.keepingUp());
  draw(kFrame, 600);
  EXPECT_TRUE(pacer.keepingUp());
  draw(40ms, 1);
  EXPECT_FALSE(pacer.keepingUp()) << "a picture over two frames long";
  draw(kFrame, 60);
  EXPECT_TRUE(pacer.keepingUp()) << "a second kept up again";
  pacer.Restart(now += 2s);
  draw(500ms, 1);
  EXPECT_TRUE(pacer.keepingUp()) << "the wait after a pause";
  draw(500ms, 1);
  EXPECT_FALSE(pacer.keepingUp());
}

}  // namespace
