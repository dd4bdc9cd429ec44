#pragma once

#include <condition_variable>
#include <cstdint>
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

// A rectangle of whole pixels: its first column and row, and those just past its last.
struct PixelArea {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

// The same, writing only the pixels inside the area, from the whole picture around it.
void SmoothEdges(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
                 int height, const PixelArea& area);

// Smooths a picture in bands of rows on a few threads of its own, while the caller is still
// reading the picture's later rows from the device or sending the earlier smoothed ones back. By
// then the threads that a software driver fills pixels with have finished the picture, and wait.
class EdgeSmoother {
 public:
  EdgeSmoother();
  EdgeSmoother(const EdgeSmoother&) = delete;
  EdgeSmoother& operator=(const EdgeSmoother&) = delete;
  ~EdgeSmoother();

  // All at once.
  void Smooth(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
              int height);

  // Bit by bit: a picture whose rows arrive from the bottom up. The spans must live until all its
  // rows are smoothed.
  void Begin(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
             int height);
  // The picture's rows below this one are in place.
  void Arrived(int rows);
  // Waits until the smoothed rows below this one are done, and says how many are: perhaps more.
  int AwaitSmoothed(int rows);

  // Only inside those areas of a picture that is all in place, which must not overlap; the rest
  // of `smoothed` is left as it is.
  void SmoothWithin(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
                    int height, std::span<const PixelArea> areas);
  // The same in two halves: the threads start on the areas, and the caller goes on with other work
  // until it waits for them, and helps with what is left. The spans must live until then.
  void BeginWithin(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
                   int height, std::span<const PixelArea> areas);
  void AwaitWithin();

 private:
  static constexpr unsigned kMostHelpers = 3;
  // More bands than helpers, so that the first start while the rest are read, and none waits
  // long for the slowest.
  static constexpr int kBands = 12;

  bool Ready() const;
  // Takes the next band, and smooths it without the lock.
  void RunBand(std::unique_lock<std::mutex>& lock);
  void Help();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::span<const uint32_t> picture_;
  std::span<uint32_t> smoothed_;
  int width_ = 0;
  int height_ = 0;
  int bandRows_ = 1;
  int bands_ = 0;
  int arrived_ = 0;
  int next_ = 0;
  std::vector<bool> finished_;
  // In place of bands of rows, if any: the parts of the areas to smooth, a few rows each.
  std::vector<PixelArea> pieces_;
  // The bands from the first that are all finished.
  int leadingFinished_ = 0;
  bool stopping_ = false;
  // Last, so that they are joined before what they use goes.
  std::vector<std::jthread> helpers_;
};

}  // namespace engine::gl
