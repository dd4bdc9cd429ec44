#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace engine::gl {

// The edge smoothing of content/shaders/smooth_edges.glsl, worked out on the processor: for the
// same picture it gives the same pixels, with an opaque alpha. A picture is RGBA, a byte a channel,
// row by row from the bottom, as the device reads it back. Only the rows from `firstRow` up to
// `endRow` are written, from the whole picture around them. `picture` and `smoothed` must not
// overlap.
void SmoothEdges(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
                 int height, int firstRow = 0, int endRow = 1 << 30);

// Smooths a picture in bands of rows on a few threads of its own and the caller's. By then the
// threads that a software driver fills pixels with have finished the picture, and wait.
class EdgeSmoother {
 public:
  EdgeSmoother();
  EdgeSmoother(const EdgeSmoother&) = delete;
  EdgeSmoother& operator=(const EdgeSmoother&) = delete;
  ~EdgeSmoother();

  void Smooth(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
              int height);

 private:
  static constexpr unsigned kMostHelpers = 3;

  void Help();
  // Smooths bands until none is left.
  void TakeBands();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::function<void(int)> job_;
  int bands_ = 0;
  int next_ = 0;
  int unfinished_ = 0;
  uint64_t round_ = 0;
  bool stopping_ = false;
  // Last, so that they are joined before what they use goes.
  std::vector<std::jthread> helpers_;
};

}  // namespace engine::gl
