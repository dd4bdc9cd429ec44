#include "engine/render/shown_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine {
namespace {

bool Holds(const ShownPart& part, Vec2 point) {
  const auto [left, right] = std::ranges::minmax(part, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(part, {}, &Vec2::y);
  return point.x >= left.x && point.x <= right.x && point.y >= bottom.y && point.y <= top.y;
}

// Whether the point lies in one of the triangles of a fan round its first point.
bool InFan(const ShownPart& fan, Vec2 point) {
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const std::array<Vec2, 3> corners{fan[0], fan[i], fan[i + 1]};
    bool left = false;
    bool right = false;
    for (size_t k = 0; k < 3; ++k) {
      const float turn = Cross(corners[(k + 1) % 3] - corners[k], point - corners[k]);
      left |= turn > 0;
      right |= turn < 0;
    }
    if (!(left && right)) return true;
  }
  return false;
}

float AreaOfFan(const ShownPart& fan) {
  float twice = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) twice += Cross(fan[i] - fan[0], fan[i + 1] - fan[0]);
  return std::abs(twice) / 2;
}

// Filtering reads a texel wherever it lies less than a texel from the texel's middle: every such
// point of the picture lies in the fan.
template <typename Shows>
void ExpectHoldsWhatFilteringReads(const ShownPart& fan, int side, Shows shows) {
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (!shows(x, y)) continue;
      for (const Vec2 off : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec2 read =
            Min(Max((Vec2(x + 0.5f, y + 0.5f) + off * 0.99f) / static_cast<float>(side), Vec2()),
                Vec2::One());
        ASSERT_TRUE(InFan(fan, read)) << x << ", " << y;
      }
    }
  }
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

// A soft light is a disc that fades out towards its rim, whose squares all show something: it is
// outlined texel by texel, in one fan of few corners that holds every point where filtering reads
// a texel that shows, and leaves out the corners.
TEST(ShownPartsTest, ADiscIsOutlinedCloseRoundTheTexelsThatShow) {
  constexpr int kSide = 64;
  constexpr float kRadius = 30;
  const auto shows = [](int x, int y) {
    return std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f) < kRadius;
  };
  const auto texture = MakeAsset<Texture>(kSide, kSide);
  const std::span<uint8_t> pixels = texture->EditPixels();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (shows(x, y)) pixels[4 * static_cast<size_t>(y * kSide + x) + 3] = 1;
    }
  }
  const std::vector<ShownPart>& parts = OutlinedPartsShownOf(texture);
  ASSERT_EQ(parts.size(), 1);
  const ShownPart& fan = parts[0];
  EXPECT_LE(fan.size(), 2 + 20);
  EXPECT_LT(AreaOfFan(fan), 0.8f);
  ExpectHoldsWhatFilteringReads(fan, kSide, shows);
}

// A turning light's rays are outlined as a star, in along each wedge between them as well as out
// along each ray, by a fan round the middle that turns round it once, so that no pixel is drawn
// twice, and still holds every point where filtering reads a texel that shows.
TEST(ShownPartsTest, RaysAreOutlinedAsAStarThatLeavesOutTheWedgesBetweenThem) {
  constexpr int kSide = 300;
  constexpr int kRays = 12;
  const auto shows = [](int x, int y) {
    const Vec2 from = Vec2(x + 0.5f, y + 0.5f) - Vec2(kSide / 2.0f);
    const float turn = std::atan2(from.y, from.x) * kRays / (2 * math::kPi);
    return from.length() < kSide * 0.48f && std::abs(turn - std::round(turn)) < 0.25f;
  };
  const auto texture = MakeAsset<Texture>(kSide, kSide);
  const std::span<uint8_t> pixels = texture->EditPixels();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (shows(x, y)) pixels[4 * static_cast<size_t>(y * kSide + x) + 3] = 1;
    }
  }
  const std::vector<ShownPart>& parts = OutlinedPartsShownOf(texture);
  ASSERT_EQ(parts.size(), 1);
  const ShownPart& fan = parts[0];
  EXPECT_LE(fan.size(), 2 + 3 * kRays);
  // Half the disc shows; its whole outline would take nearly all the square.
  EXPECT_LT(AreaOfFan(fan), 0.5f);
  float turned = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 from = fan[i] - fan[0];
    const Vec2 to = fan[i + 1] - fan[0];
    const float turn = std::atan2(Cross(from, to), Dot(from, to));
    EXPECT_GT(turn, 0) << i;
    turned += turn;
  }
  EXPECT_NEAR(turned, 2 * math::kPi, 1e-4f);
  ExpectHoldsWhatFilteringReads(fan, kSide, shows);
}

}  // namespace
}  // namespace engine
