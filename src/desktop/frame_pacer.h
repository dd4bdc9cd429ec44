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
  // Starts the clock again from now, as after a pause, without frames to catch up. The wait until
  // the next take is not the pictures' doing, so it does not count against keeping up.
  void Restart(Clock::time_point now = Clock::now()) {
    due_ = now;
    restarted_ = true;
  }

  // Whether each picture has come within its frame for the last second.
  bool keepingUp() const { return keptUp_ >= kKeptUpToCount; }

 private:
  static constexpr int kKeptUpToCount = 60;

  Clock::time_point due_;
  int keptUp_ = 0;
  bool restarted_ = false;
};

}  // namespace desktop
