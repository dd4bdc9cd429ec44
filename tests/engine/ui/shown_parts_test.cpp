#include "engine/ui/shown_parts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

bool Holds(const ShownPart& part, Vec2 point) {
  const auto [left, right] = std::ranges::minmax(part, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(part, {}, &Vec2::y);
  return point.x >= left.x && point.x <= right.x && point.y >= bottom.y && point.y <= top.y;
}

// A drawing may come out a texel off the size that its texture asked for; the parts are read at
// the size that it has once it is painted, so that the one texel that shows is where it lies.
TEST(ShownPartsTest, APaintedTextureIsReadAtTheSizeItHasOncePainted) {
  constexpr int kPainted = 65;
  const Vec2 texel(2, 60);
  const Asset<Texture> texture = Texture::Painted(64, 64, [&](Texture& blank) {
    blank.Resize(kPainted, kPainted);
    const uint8_t white[] = {255, 255, 255, 255};
    blank.SetRegion(static_cast<int>(texel.x), static_cast<int>(texel.y), 1, 1, white);
  });
  const std::vector<ShownPart>& parts = PartsShownOf(texture);
  ASSERT_EQ(parts.size(), 1);
  EXPECT_TRUE(Holds(parts[0], (texel + Vec2(0.5f)) / kPainted));
  EXPECT_FALSE(Holds(parts[0], Vec2(0.9f, 0.9f)));
}

}  // namespace
}  // namespace engine
