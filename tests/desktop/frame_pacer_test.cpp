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

}  // namespace
