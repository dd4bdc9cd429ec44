/*
 * Keeps recent frame times in a ring and derives the next frame's allowance from their median.
 */
#include "engine/render/paint_budget.h"

#include <algorithm>
#include <vector>

namespace engine {

void PaintBudget::Drawn(double milliseconds) {
  last_ = milliseconds;
  drawn_[next_] = milliseconds;
  next_ = (next_ + 1) % kFramesMeasured;
  measured_ = std::min(measured_ + 1, kFramesMeasured);
}

double PaintBudget::milliseconds() const {
  if (measured_ == 0) return kLeastMilliseconds;
  std::vector<double> drawn(drawn_.begin(), drawn_.begin() + measured_);
  const auto middle = drawn.begin() + static_cast<std::ptrdiff_t>(drawn.size() / 2);
  std::ranges::nth_element(drawn, middle);
  const double usual = *middle;
  // With a median of 10 ms, a last frame of 12 gives 13.5 - 12 = 1.5; one of 14 gives the least.
  return std::clamp(usual * (1 + kShare) - last_, kLeastMilliseconds, most_);
}

}  // namespace engine
