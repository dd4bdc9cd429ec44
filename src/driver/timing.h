#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace driver {

template <class F>
double MillisecondsOf(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The samples of a benchmark, in milliseconds.
class Timings {
 public:
  void Add(double milliseconds) { samples_.push_back(milliseconds); }
  template <class F>
  void Measure(F&& work) {
    Add(MillisecondsOf(work));
  }

  // To a microsecond; 0 without samples.
  double Percentile(double fraction) {
    if (samples_.empty()) return 0;
    std::ranges::sort(samples_);
    return std::round(samples_[std::lround(fraction * (samples_.size() - 1))] * 1000) / 1000;
  }

 private:
  std::vector<double> samples_;
};

}  // namespace driver
