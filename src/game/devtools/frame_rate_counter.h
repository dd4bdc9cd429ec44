#pragma once

#include "engine/prelude.h"

namespace devtools {

// Frames counted over periods of real time: the rate is the last whole period's count per second.
// A period ends at the frame that reaches its end, give or take half a frame, so that the clock's
// rounding cannot move a frame from one period to the next.
struct FrameRateCounter {
  void Begin(float seconds) {
    period = seconds;
    nextPeriod = Time::preciseReal() + seconds;
    accumulated = 0;
    current = 0;
  }
  // Once a frame.
  void Count() {
    ++accumulated;
    if (Time::preciseReal() < nextPeriod - Time::kFrameSeconds / 2) return;
    current = static_cast<int>(static_cast<float>(accumulated) / period);
    accumulated = 0;
    nextPeriod += period;
  }

  float period = 0.5f;
  double nextPeriod = 0;
  int accumulated = 0;
  int current = 0;
};

}  // namespace devtools
