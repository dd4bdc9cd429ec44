/*
 * Turns steady-clock time into a count of fixed-length frames, with due_ marking when the next one
 * starts.
 */
#include "desktop/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/time.h"

namespace desktop {
namespace {

constexpr std::chrono::nanoseconds kFrameLength =
    std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::Time::kFramesPerSecond;

}  // namespace

int FramePacer::WaitForFrames() {
  std::this_thread::sleep_until(due_);
  return TakeFrames(Clock::now());
}

int FramePacer::TakeFrames(Clock::time_point now) {
  if (now < due_) return 0;
  const auto frames = (now - due_) / kFrameLength + 1;
  // Whole frames keep the rhythm: 2.5 frame lengths late gives 3 and puts due_ half a frame ahead.
  due_ += frames * kFrameLength;
  if (!std::exchange(restarted_, false))
    keptUp_ = frames > 1 ? 0 : std::min(keptUp_ + 1, kKeptUpToCount);
  return frames < kMostFramesAtOnce ? static_cast<int>(frames) : kMostFramesAtOnce;
}

}  // namespace desktop
