#include "engine/render/gl/shadow_reach.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::gl::ShadowReach;

// An area meets every cell it overlaps, and one off the map meets the cells at its edge, as a look
// up there reads the edge's texels.
TEST(ShadowReachTest, AnAreaMeetsTheMarkedCellsItOverlapsOrLiesBeyond) {
  ShadowReach reach(8);
  reach.Mark(Rect(0.3f, 0.3f, 0.1f, 0.1f));
  reach.Mark(Rect(0.95f, 0.1f, 0.01f, 0.01f));
  reach.Finish();
  const std::pair<Rect, bool> cases[] = {
      {Rect(0.32f, 0.32f, 0.01f, 0.01f), true}, {Rect(0.45f, 0.45f, 0.01f, 0.01f), true},
      {Rect(0.55f, 0.3f, 0.01f, 0.01f), false}, {Rect(0.1f, 0.1f, 0.1f, 0.1f), false},
      {Rect(0.1f, 0.1f, 0.2f, 0.2f), true},     {Rect(1.5f, 0.1f, 0.2f, 0.01f), true},
      {Rect(-0.5f, 0.3f, 0.2f, 0.01f), false},  {Rect(-1, -1, 3, 3), true},
  };
  for (const auto& [area, meets] : cases) {
    EXPECT_EQ(reach.Meets(area), meets) << area.x << ", " << area.y;
  }
}

}  // namespace
