#include "engine/render/gl/eye_cover.h"

#include <gtest/gtest.h>

namespace engine::gl {
namespace {

// A wall of squares, two triangles each, from `low` to `high` across and `z` off along +z, facing
// the eye at the origin; squares side by side share their edges.
void AddWall(std::vector<Vec3>& corners, Vec2 low, Vec2 high, float z, int squares = 1) {
  const float step = (high.x - low.x) / static_cast<float>(squares);
  for (int i = 0; i < squares; ++i) {
    const float left = low.x + step * static_cast<float>(i);
    const float right = i + 1 == squares ? high.x : left + step;
    const Vec3 a(left, low.y, z);
    const Vec3 b(left, high.y, z);
    const Vec3 c(right, high.y, z);
    const Vec3 d(right, low.y, z);
    corners.insert(corners.end(), {a, b, c, a, c, d});
  }
}

EyeCover CoverOf(const std::vector<Vec3>& corners) {
  EyeCover cover(Vec3(), 0.05f, 2, 1000);
  cover.Add(corners, Neighbours(corners), std::vector<bool>(corners.size() / 3, true));
  return cover;
}

// A small triangle `z` off, with its corner where (x, y) at 50 metres off looks.
bool HidesAt(const EyeCover& cover, float x, float y, float z = 100) {
  const float s = z / 50;
  return cover.Hides(Vec3(x * s, y * s, z), Vec3((x + 0.5f) * s, y * s, z),
                     Vec3(x * s, (y + 0.5f) * s, z));
}

TEST(EyeCoverTest, AWallHidesOnlyWhatLiesWellBehindItAndInsideItsOutline) {
  std::vector<Vec3> corners;
  AddWall(corners, {-20, -20}, {20, 20}, 50);
  const EyeCover cover = CoverOf(corners);
  struct Case {
    Vec3 at;
    bool hidden;
  };
  const std::vector<Case> cases = {
      {{0, 0, 100}, true},      {{-15, 10, 60}, true},  {{17, 0, 100}, true},
      {{19.4f, 0, 100}, false}, {{0, 0, 50.2f}, false}, {{0, 0, 40}, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(HidesAt(cover, each.at.x, each.at.y, each.at.z), each.hidden)
        << each.at.x << " " << each.at.y << " " << each.at.z;
  }
}

TEST(EyeCoverTest, WallsSideBySideHideAsOneWhereTheyMeetAndNotThroughAGapBetweenThem) {
  // Squares that share their edges, and two halves with a gap far narrower than a texel.
  std::vector<Vec3> joined;
  AddWall(joined, {-20, -20}, {20, 20}, 50, 8);
  std::vector<Vec3> parted;
  AddWall(parted, {-20, -20}, {-0.01f, 20}, 50);
  AddWall(parted, {0.01f, -20}, {20, 20}, 50);
  const EyeCover whole = CoverOf(joined);
  const EyeCover gap = CoverOf(parted);
  for (const float x : {-0.25f, -5.1f, 4.9f}) EXPECT_TRUE(HidesAt(whole, x, 0)) << x;
  EXPECT_FALSE(HidesAt(gap, -0.25f, 0));
  EXPECT_TRUE(HidesAt(gap, -5.1f, 0));
}

// From five centimetres to the right, the edge of a wall five metres off hides a metre less of
// what lies a hundred metres off.
TEST(EyeCoverTest, WhatItHidesStaysHiddenFromAnywhereWithinReachOfTheEye) {
  std::vector<Vec3> corners;
  AddWall(corners, {-1, -1}, {1, 1}, 5);
  const EyeCover cover = CoverOf(corners);
  const auto hides = [&](float x) {
    return cover.Hides({x, 0, 100}, {x + 0.3f, 0, 100}, {x, 0.3f, 100});
  };
  EXPECT_TRUE(hides(10));
  EXPECT_FALSE(hides(19.1f));
}

}  // namespace
}  // namespace engine::gl
