#pragma once

#include <array>

namespace engine {

// How long painting ahead may take in a drawn frame, from what the frames before took to draw
// beside it: a share of their usual time, less by as much as the last one took longer and more by
// as much as it took less, within bounds.
class PaintBudget {
 public:
  // The frames whose usual time is their median.
  static constexpr int kFramesMeasured = 16;
  // The share of a frame's usual time that painting ahead may add to it.
  static constexpr double kShare = 0.35;
  static constexpr double kLeastMilliseconds = 0.5;

  explicit PaintBudget(double mostMilliseconds) : most_(mostMilliseconds) {}

  // What a frame took to draw, painting ahead left out.
  void Drawn(double milliseconds);
  // The budget of the frame to come.
  double milliseconds() const;

 private:
  double most_;
  std::array<double, kFramesMeasured> drawn_ = {};
  // How many of them are measured, and which the next overwrites.
  int measured_ = 0;
  int next_ = 0;
  double last_ = 0;
};

}  // namespace engine
