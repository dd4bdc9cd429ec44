#pragma once

#include <chrono>

namespace desktop {

// Keeps the logic at 60 frames a second, whatever the display does.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Beyond this many frames to one picture the game slows down, so that it stays steerable.
  static constexpr int kMostFramesAtOnce = 6;

  explicit FramePacer(Clock::time_point start = Clock::now()) : due_(start) {}

  // Sleeps until a frame is due, and answers how many to run before the next picture.
  int WaitForFrames();
  // Takes the frames that are due at that time. Those over the limit are dropped.
  int TakeFrames(Clock::time_point now);

 private:
  Clock::time_point due_;
};

}  // namespace desktop
