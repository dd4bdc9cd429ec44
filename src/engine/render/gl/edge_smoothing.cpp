#include "engine/render/gl/edge_smoothing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::gl {
namespace {

constexpr uint32_t kOpaque = 0xFF000000U;
// A neighbour lies across an edge only if its brightness differs by a twentieth of white, 12750
// thousandths of a level. The rough brightness below weighs the channels by 77, 150 and 29 in
// place of 76.544, 150.272 and 29.184, which is off by at most 233 for a difference; so a pixel
// whose rough difference from each neighbour on one side stays below this has none across there.
constexpr uint16_t kRoughlyAcross = 3264 - 233;

int32_t Level(uint32_t pixel, int channel) {
  return static_cast<int32_t>((pixel >> (8 * channel)) & 0xFFU);
}

// In thousandths of a level, as the shader reckons it.
int32_t Luma(uint32_t pixel) {
  return 299 * Level(pixel, 0) + 587 * Level(pixel, 1) + 114 * Level(pixel, 2);
}

uint16_t RoughLuma(uint32_t pixel) {
  return static_cast<uint16_t>(77 * Level(pixel, 0) + 150 * Level(pixel, 1) + 29 * Level(pixel, 2));
}

// A quotient by multiplying: exact for the shader's sums, which stay below 2^20, and divisors
// below 2^11.
uint32_t Quotient(uint32_t sum, uint64_t reciprocal) {
  return static_cast<uint32_t>((sum * reciprocal) >> 32);
}
constexpr uint64_t ReciprocalOf(uint64_t divisor) {
  return ((uint64_t{1} << 32) + divisor - 1) / divisor;
}
constexpr uint64_t kOverSix = ReciprocalOf(1530);
constexpr uint64_t kOverEight = ReciprocalOf(2040);

// The shader's sums for one pixel with its neighbours north, south, east and west; itself if it is
// no corner of a stair.
uint32_t Smoothed(uint32_t centre, const std::array<uint32_t, 4>& around) {
  const int32_t middle = Luma(centre);
  std::array<int32_t, 4> luma{};
  int32_t brightest = middle;
  for (size_t i = 0; i < 4; ++i) {
    luma[i] = Luma(around[i]);
    brightest = std::max(brightest, luma[i]);
  }
  const int32_t threshold = std::max(255000, 3 * brightest);
  std::array<bool, 4> across{};
  uint32_t count = 0;
  for (size_t i = 0; i < 4; ++i) {
    across[i] = 20 * std::abs(luma[i] - middle) >= threshold;
    count += across[i] ? 1 : 0;
  }
  if (!(across[0] || across[1]) || !(across[2] || across[3])) return centre | kOpaque;
  const uint32_t share = count == 3 ? 1530 : 2040;
  const uint64_t reciprocal = count == 3 ? kOverSix : kOverEight;
  const auto alpha = static_cast<int32_t>(Level(centre, 3));
  uint32_t result = kOpaque;
  for (int channel = 0; channel < 3; ++channel) {
    const int32_t level = Level(centre, channel);
    int32_t others = 0;
    for (size_t i = 0; i < 4; ++i) others += across[i] ? Level(around[i], channel) : 0;
    // The move towards the others may go down as well as up; the sum never falls below zero.
    const int32_t sum = level * static_cast<int32_t>(share) + static_cast<int32_t>(share / 2) - 1 +
                        (others - static_cast<int32_t>(count) * level) * alpha;
    result |= Quotient(static_cast<uint32_t>(sum), reciprocal) << (8 * channel);
  }
  return result;
}

}  // namespace

void SmoothEdges(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
                 int height, int firstRow, int endRow) {
  SmoothEdges(picture, smoothed, width, height, {0, firstRow, width, endRow});
}

void SmoothEdges(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
                 int height, const PixelArea& area) {
  const int firstRow = std::max(area.bottom, 0);
  const int endRow = std::min(area.top, height);
  const int firstColumn = std::max(area.left, 0);
  const int endColumn = std::min(area.right, width);
  if (firstColumn >= endColumn || firstRow >= endRow) return;
  // The rough brightness is measured a column beyond the area on each side, where there is one.
  const int firstMeasured = std::max(firstColumn - 1, 0);
  const auto measured = static_cast<size_t>(std::min(endColumn + 1, width) - firstMeasured);
  const auto columns = static_cast<size_t>(width);
  const auto shown = static_cast<size_t>(endColumn - firstColumn);
  // A rough brightness of the rows below, at and above the one being smoothed, in sixteen bits,
  // from the first column measured on.
  std::vector<uint16_t> roughs(3 * measured);
  std::array<uint16_t*, 3> rows{roughs.data(), roughs.data() + measured,
                                roughs.data() + 2 * measured};
  // Whether each pixel of the area's row has a strong step both up or down and sideways, a byte
  // each and a few bytes more that stay 0, so that they can be read eight at a time.
  std::vector<uint8_t> steep(shown + 8, 0);
  // Also copies the area's part of the band's rows, which the pixels that change are written over.
  const auto offset = static_cast<size_t>(firstColumn - firstMeasured);
  const auto measure = [&](int y, uint16_t* rough) {
    const size_t start = static_cast<size_t>(y) * columns + static_cast<size_t>(firstMeasured);
    const uint32_t* from = picture.data() + start;
    if (y < firstRow || y >= endRow) {
      for (size_t x = 0; x < measured; ++x) rough[x] = RoughLuma(from[x]);
      return;
    }
    uint32_t* to = smoothed.data() + start;
    for (size_t x = 0; x < offset; ++x) rough[x] = RoughLuma(from[x]);
    for (size_t x = offset; x < offset + shown; ++x) {
      rough[x] = RoughLuma(from[x]);
      to[x] = from[x] | kOpaque;
    }
    for (size_t x = offset + shown; x < measured; ++x) rough[x] = RoughLuma(from[x]);
  };
  // 1 where the rough brightness of two pixels differs enough, as a number so that it combines
  // without branches.
  const auto beyond = [](uint16_t a, uint16_t b) -> uint8_t {
    return static_cast<uint16_t>(a > b ? a - b : b - a) >= kRoughlyAcross ? 1 : 0;
  };
  measure(firstRow, rows[1]);
  if (firstRow > 0) {
    measure(firstRow - 1, rows[0]);
  } else {
    std::copy_n(rows[1], measured, rows[0]);
  }
  for (int y = firstRow; y < endRow; ++y) {
    const uint16_t* below = rows[0];
    const uint16_t* middle = rows[1];
    uint16_t* above = rows[2];
    if (y + 1 < height) {
      measure(y + 1, above);
    } else {
      std::copy_n(middle, measured, above);
    }
    const uint32_t* row = picture.data() + static_cast<size_t>(y) * columns;
    uint32_t* out = smoothed.data() + static_cast<size_t>(y) * columns;
    // Only a pixel with a strong step both up or down and sideways can change. Most cannot, and
    // this finds the few in a handful of operations a pixel; beyond the picture's edge a
    // neighbour is the pixel itself. The area's columns, as they lie among those measured.
    uint8_t* candidates = steep.data();
    const size_t lastMeasured = measured - 1;
    const size_t inner = firstColumn == 0 ? 1 : 0;
    const size_t outer = endColumn == width ? shown - 1 : shown;
    for (size_t x = inner; x < outer; ++x) {
      const size_t at = x + offset;
      const uint16_t here = middle[at];
      candidates[x] =
          static_cast<uint8_t>((beyond(above[at], here) | beyond(below[at], here)) &
                               (beyond(middle[at + 1], here) | beyond(middle[at - 1], here)));
    }
    // The picture's own first and last columns, if the area holds them.
    for (const size_t x : {size_t{0}, shown - 1}) {
      if (x >= inner && x < outer) continue;
      const size_t at = x + offset;
      const uint16_t here = middle[at];
      candidates[x] = static_cast<uint8_t>((beyond(above[at], here) | beyond(below[at], here)) &
                                           (beyond(middle[std::min(at + 1, lastMeasured)], here) |
                                            beyond(middle[at > 0 ? at - 1 : 0], here)));
    }
    const ptrdiff_t up = y + 1 < height ? width : 0;
    const ptrdiff_t down = y > 0 ? -width : 0;
    const auto last = static_cast<size_t>(width - 1);
    // Eight at a time, which skips the many that cannot change without a branch each.
    for (size_t start = 0; start < shown; start += 8) {
      uint64_t marked = 0;
      std::memcpy(&marked, candidates + start, sizeof marked);
      for (; marked != 0; marked &= marked - 1) {
        const size_t x = static_cast<size_t>(firstColumn) + start +
                         static_cast<size_t>(std::countr_zero(marked)) / 8;
        const uint32_t* at = row + x;
        out[x] = Smoothed(*at, {at[up], at[down], at[x < last ? 1 : 0], at[x > 0 ? -1 : 0]});
      }
    }
    rows = {rows[1], rows[2], rows[0]};
  }
}

EdgeSmoother::EdgeSmoother() {
  const unsigned cores = std::thread::hardware_concurrency();
  const unsigned helpers = std::min(kMostHelpers, cores > 1 ? cores - 1 : 0U);
  for (unsigned i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
}

EdgeSmoother::~EdgeSmoother() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  helpers_.clear();
}

void EdgeSmoother::Smooth(std::span<const uint32_t> picture, std::span<uint32_t> smoothed,
                          int width, int height) {
  Begin(picture, smoothed, width, height);
  Arrived(height);
  AwaitSmoothed(height);
}

void EdgeSmoother::SmoothWithin(std::span<const uint32_t> picture, std::span<uint32_t> smoothed,
                                int width, int height, std::span<const PixelArea> areas) {
  BeginWithin(picture, smoothed, width, height, areas);
  AwaitWithin();
}

void EdgeSmoother::BeginWithin(std::span<const uint32_t> picture, std::span<uint32_t> smoothed,
                               int width, int height, std::span<const PixelArea> areas) {
  // Pieces of about as many pixels as a band of the whole picture, so that the threads share them
  // out evenly.
  const int rows = std::max(1, (height + kBands - 1) / kBands);
  const int pixels = std::max(1, width * rows);
  {
    const std::scoped_lock lock(mutex_);
    picture_ = picture;
    smoothed_ = smoothed;
    width_ = width;
    height_ = height;
    pieces_.clear();
    for (const PixelArea& area : areas) {
      const int tall = std::max(1, pixels / std::max(area.right - area.left, 1));
      for (int bottom = area.bottom; bottom < area.top; bottom += tall) {
        pieces_.push_back({area.left, bottom, area.right, std::min(area.top, bottom + tall)});
      }
    }
    bandRows_ = 1;
    bands_ = static_cast<int>(pieces_.size());
    arrived_ = height;
    next_ = 0;
    finished_.assign(pieces_.size(), false);
    leadingFinished_ = 0;
  }
  changed_.notify_all();
}

void EdgeSmoother::AwaitWithin() {
  std::unique_lock lock(mutex_);
  while (leadingFinished_ < bands_) {
    if (Ready()) {
      RunBand(lock);
      continue;
    }
    changed_.wait(lock);
  }
  pieces_.clear();
}

void EdgeSmoother::Begin(std::span<const uint32_t> picture, std::span<uint32_t> smoothed, int width,
                         int height) {
  const std::scoped_lock lock(mutex_);
  pieces_.clear();
  picture_ = picture;
  smoothed_ = smoothed;
  width_ = width;
  height_ = height;
  bandRows_ = std::max(1, (height + kBands - 1) / kBands);
  bands_ = (height + bandRows_ - 1) / bandRows_;
  arrived_ = 0;
  next_ = 0;
  finished_.assign(static_cast<size_t>(bands_), false);
  leadingFinished_ = 0;
}

void EdgeSmoother::Arrived(int rows) {
  {
    const std::scoped_lock lock(mutex_);
    arrived_ = std::max(arrived_, rows);
  }
  changed_.notify_all();
}

int EdgeSmoother::AwaitSmoothed(int rows) {
  std::unique_lock lock(mutex_);
  const int wanted = std::min(rows, height_);
  const auto smoothedRows = [&] { return std::min(leadingFinished_ * bandRows_, height_); };
  while (smoothedRows() < wanted) {
    // Without helpers, or while they are all busy, the caller smooths a band itself.
    if (Ready()) {
      RunBand(lock);
      continue;
    }
    changed_.wait(lock);
  }
  return smoothedRows();
}

bool EdgeSmoother::Ready() const {
  // A band reads the row above it too.
  return next_ < bands_ && arrived_ >= std::min(height_, (next_ + 1) * bandRows_ + 1);
}

void EdgeSmoother::RunBand(std::unique_lock<std::mutex>& lock) {
  const int band = next_++;
  const std::span<const uint32_t> picture = picture_;
  const std::span<uint32_t> smoothed = smoothed_;
  const int width = width_;
  const int height = height_;
  const int first = band * bandRows_;
  const PixelArea area = pieces_.empty() ? PixelArea{0, first, width, first + bandRows_}
                                         : pieces_[static_cast<size_t>(band)];
  lock.unlock();
  SmoothEdges(picture, smoothed, width, height, area);
  lock.lock();
  finished_[static_cast<size_t>(band)] = true;
  while (leadingFinished_ < bands_ && finished_[static_cast<size_t>(leadingFinished_)]) {
    ++leadingFinished_;
  }
  changed_.notify_all();
}

void EdgeSmoother::Help() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || Ready(); });
    if (stopping_) return;
    RunBand(lock);
  }
}

}  // namespace engine::gl
