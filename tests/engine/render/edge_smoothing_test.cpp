#include "engine/render/gl/edge_smoothing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using engine::gl::EdgeSmoother;
using engine::gl::PixelArea;
using engine::gl::SmoothEdges;

constexpr uint32_t kBlack = 0xFF000000U;
constexpr uint32_t kWhite = 0xFFFFFFFFU;

uint32_t Grey(uint32_t level, uint32_t alpha = 0xFF) {
  return level | level << 8 | level << 16 | alpha << 24;
}

// A picture of three by three, row by row from the bottom, and what its middle pixel becomes.
struct Case {
  const char* name;
  std::vector<uint32_t> picture;
  uint32_t middle;
};

TEST(EdgeSmoothingTest, OnlyTheCornersOfStairsMoveTowardsTheirNeighboursAcross) {
  const uint32_t b = kBlack;
  const uint32_t w = kWhite;
  const std::vector<Case> cases = {
      // A quarter of the way to the two across: 255 - 63.75.
      {"corner", {w, w, b, w, w, b, b, b, b}, Grey(191)},
      // Half way to three across, 127.5, which rounds down.
      {"end of a line", {b, b, b, w, w, b, b, b, b}, Grey(127)},
      {"lone pixel", {b, b, b, b, w, b, b, b, b}, Grey(127)},
      {"straight edge", {w, w, w, w, w, w, b, b, b}, w},
      {"thin line", {b, w, b, b, w, b, b, w, b}, w},
      {"faint corner",
       {Grey(200), Grey(200), Grey(190), Grey(200), Grey(200), Grey(190), Grey(190), Grey(190),
        Grey(190)},
       Grey(200)},
      // Under a shade of half its alpha it moves half as far, and under a panel not at all.
      {"shaded", {b, b, b, b, Grey(255, 128), b, b, b, b}, Grey(191)},
      {"under a panel", {b, b, b, b, Grey(255, 0), b, b, b, b}, w},
  };
  for (const Case& each : cases) {
    std::vector<uint32_t> smoothed(9);
    SmoothEdges(each.picture, smoothed, 3, 3);
    EXPECT_EQ(smoothed[4], each.middle) << each.name;
  }
}

// Bands of rows smoothed on several threads join into the picture that one pass gives.
TEST(EdgeSmoothingTest, BandsOnThreadsGiveTheWholePicture) {
  constexpr int kWidth = 97;
  constexpr int kHeight = 61;
  std::mt19937 random(7);
  std::vector<uint32_t> picture(kWidth * kHeight);
  // Blocks of a few colours, so that there are stairs everywhere, and some noise.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t block = ((x + y / 2) / 5 + y / 3) % 4;
      picture[y * kWidth + x] = 0xFF000000U | (block * 0x3F2A15U + random() % 8);
    }
  }
  std::vector<uint32_t> whole(picture.size());
  SmoothEdges(picture, whole, kWidth, kHeight);
  EXPECT_NE(whole, picture);
  EdgeSmoother smoother;
  std::vector<uint32_t> banded(picture.size());
  for (int round = 0; round < 3; ++round) {
    smoother.Smooth(picture, banded, kWidth, kHeight);
    EXPECT_EQ(banded, whole) << round;
  }
}

// Smoothing only some areas gives their pixels as smoothing the whole picture does, from the
// pixels around them, and leaves the rest as it was: at the picture's edges and corners too, and
// on threads, a few areas at a time.
TEST(EdgeSmoothingTest, AreasGiveTheirPartOfTheWholePicture) {
  constexpr int kWidth = 97;
  constexpr int kHeight = 61;
  constexpr uint32_t kUntouched = 0x12345678U;
  std::mt19937 random(11);
  std::vector<uint32_t> picture(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t block = ((x + y / 3) / 4 + y / 5) % 3;
      picture[y * kWidth + x] = (random() % 2 ? 0xFF000000U : 0x80000000U) | block * 0x552A7FU;
    }
  }
  std::vector<uint32_t> whole(picture.size());
  SmoothEdges(picture, whole, kWidth, kHeight);
  const auto inside = [](const PixelArea& area, int x, int y) {
    return x >= area.left && x < area.right && y >= area.bottom && y < area.top;
  };
  const std::vector<std::vector<PixelArea>> cases = {
      {{0, 0, kWidth, kHeight}},
      {{10, 7, 40, 30}},
      {{0, 20, 1, 41}, {kWidth - 1, 0, kWidth, kHeight}},
      {{0, 0, 13, 9}, {80, kHeight - 4, kWidth, kHeight}, {30, 40, 31, 41}},
      {{5, kHeight - 1, 90, kHeight}, {40, 0, 60, 1}},
  };
  EdgeSmoother smoother;
  for (size_t each = 0; each < cases.size(); ++each) {
    std::vector<uint32_t> alone(picture.size(), kUntouched);
    for (const PixelArea& area : cases[each]) SmoothEdges(picture, alone, kWidth, kHeight, area);
    std::vector<uint32_t> threaded(picture.size(), kUntouched);
    smoother.SmoothWithin(picture, threaded, kWidth, kHeight, cases[each]);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool within = std::ranges::any_of(
            cases[each], [&](const PixelArea& area) { return inside(area, x, y); });
        const uint32_t expected = within ? whole[y * kWidth + x] : kUntouched;
        ASSERT_EQ(alone[y * kWidth + x], expected) << each << " at " << x << ", " << y;
        ASSERT_EQ(threaded[y * kWidth + x], expected) << each << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
