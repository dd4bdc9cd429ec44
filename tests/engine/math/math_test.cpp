/*
 * Checks the number helpers, rotations, matrices, boxes, curves, colours and random sources
 * against values worked out by hand, or by going there and back. Results that pass through
 * rotations and matrices are mostly compared by distance or angle, since rounding shifts them a
 * little. Exact comparisons are kept for cases that must come out to the very value, such as zero
 * vectors and clamped numbers.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

// A macro, so that a failure names the line of the test that used it. A NaN distance fails too, as
// no comparison with NaN holds.
#define EXPECT_CLOSE(a, b) \
  EXPECT_LT(Distance(a, b), 2e-3f) << ToString(a) << " is not " << ToString(b)

TEST(Scalars, RoundToEvenAndSaturate) {
  EXPECT_EQ(math::RoundToInt(2.5f), 2);
  EXPECT_EQ(math::RoundToInt(3.5f), 4);
  EXPECT_EQ(math::ToInt(-1.9f), -1);
  // A plain cast of a float outside the range of int is undefined in C++, so the helper has to
  // clamp, and to turn NaN into 0, by itself.
  EXPECT_EQ(math::ToInt(1e20f), INT32_MAX);
  EXPECT_EQ(math::ToLong(-math::kInfinity), INT64_MIN);
  EXPECT_EQ(math::ToInt(std::nanf("")), 0);
}

TEST(Scalars, AnglesTakeTheShortWay) {
  EXPECT_EQ(math::DeltaAngle(350, 10), 20);
  // The short way from 10 to 350 is -20, and half of it leads to 0; plain mixing would give 180.
  EXPECT_EQ(math::LerpAngle(10, 350, 0.5f), 0);
  // -1e-9 + 360 rounds to 360 as a float, which would break the rule that the result stays below
  // the length.
  EXPECT_LT(math::Repeat(-1e-9f, 360), 360);
}

TEST(Scalars, SmoothDampArrivesWithoutOvershooting) {
  float value = 0;
  float velocity = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // The velocity is carried from call to call, so it must live outside the loop. The 120 steps
    // make two seconds, ten times the smoothing time.
    value = math::SmoothDamp(value, 10, velocity, 0.2f, 1.0f / 60);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Rotations, FollowTheConventionsOfTheWorld) {
  EXPECT_CLOSE(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
  EXPECT_CLOSE(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down());
  // Tells the order of the turns: about z right becomes up, about x up becomes forward, and about
  // y forward becomes right.
  EXPECT_CLOSE(Quat::Euler(90, 90, 90) * Vec3::Right(), Vec3::Right());
  EXPECT_CLOSE(Quat::Euler(-10, -20, -1e-5f).euler(), Vec3(350, 340, 0));
  EXPECT_NEAR(SignedAngle(Vec3::Forward(), Vec3::Left(), Vec3::Up()), -90, 1e-3);
  // From 350 to 90 the short way is 100 degrees, so a tenth of it ends at 360, which is no turn.
  EXPECT_NEAR(Angle(Slerp(Quat::Euler(0, 350, 0), Quat::Euler(0, 90, 0), 0.1f), Quat()), 0, 1e-2);
}

TEST(Rotations, SurviveEveryRoundTrip) {
  RandomSource random(7);
  // At a pitch of 90 or -90 yaw and roll turn about the same line, so the angles may come back
  // different; that is why rotations are compared below, not angles.
  std::vector<Quat> rotations = {Quat::Euler(90, 30, 40), Quat::Euler(-90, 30, 40),
                                 Quat::Euler(0, 180, 0), Quat::Euler(180, 0, 0)};
  for (int i = 0; i < 200; ++i) rotations.push_back(random.Rotation());
  for (const Quat rotation : rotations) {
    const Vec3 forward = rotation * Vec3::Forward();
    EXPECT_LT(Angle(Quat::Euler(rotation.euler()), rotation), 0.05f);
    EXPECT_LT(Angle(Quat::LookRotation(forward, rotation * Vec3::Up()), rotation), 0.05f);
    EXPECT_CLOSE(Quat::FromTo(Vec3::Forward(), forward) * Vec3::Forward(), forward);
  }
}

TEST(Rotations, CopeWithDegenerateDirections) {
  EXPECT_EQ(Vec3().normalized(), Vec3());
  EXPECT_EQ(Quat::LookRotation(Vec3()), Quat());
  EXPECT_CLOSE(Quat::LookRotation(Vec3::Up()) * Vec3::Forward(), Vec3::Up());
  // Opposite directions have a zero cross product, so the axis of the half turn must be chosen
  // some other way.
  EXPECT_CLOSE(Quat::FromTo(Vec3::Up(), Vec3::Down()) * Vec3::Up(), Vec3::Down());
  EXPECT_NEAR(Slerp(Vec3::Left(), Vec3::Right(), 0.5f).length(), 1, 1e-4);
}

TEST(Matrices, TransformProjectAndInvert) {
  const Vec3 point(1, 2, 3);
  const Quat rotation = Quat::Euler(20, 130, 75);
  const Mat4 pose = Mat4::TRS({4, 5, 6}, rotation, {2, 3, 0.5f});
  // Scale comes first, then rotation, then the move: (1, 2, 3) scaled by (2, 3, 0.5) is (2, 6,
  // 1.5).
  EXPECT_CLOSE(pose.MultiplyPoint(point), Vec3(4, 5, 6) + rotation * Vec3(2, 6, 1.5f));
  EXPECT_CLOSE(pose.inverse().MultiplyPoint(pose.MultiplyPoint(point)), point);

  const Mat4 lens = Mat4::Perspective(90, 0.5f, 1, 100);
  // With 90 degrees of height the view at distance 1 reaches 1 up and, at an aspect of 0.5, 0.5
  // aside, so this is a corner of the near plane.
  EXPECT_CLOSE(lens.ProjectPoint({0.5f, 1, 1}), Vec3(1, 1, -1));
  EXPECT_CLOSE((lens * pose).inverse().ProjectPoint((lens * pose).ProjectPoint(point)), point);
  EXPECT_CLOSE(Mat4::Ortho(0, 640, 0, 1136, -1, 1).ProjectPoint({640, 0, 0}), Vec3(1, -1, 0));
  EXPECT_EQ(Mat4::Scale(Vec3()).inverse().MultiplyPoint(point), Vec3());
}

TEST(Boxes, MeetRays) {
  const Bounds box({0, 0, 10}, {2, 2, 2});
  EXPECT_EQ(box.Raycast({{}, Vec3::Forward()}), 9.0f);
  EXPECT_EQ(box.Raycast({box.center, Vec3::Left()}), 0.0f);
  EXPECT_FALSE(box.Raycast({{}, Vec3::Back()}));
  EXPECT_FALSE(box.Raycast({{0, 2, 0}, Vec3::Forward()}));
}

TEST(Curves, InterpolateClampAndWrap) {
  // The keys are given out of order on purpose; 0.25 lies between the keys at 0 and 1.
  Curve line = Curve::Linear({{2, 0}, {0, 0}, {1, 10}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 2.5f);
  EXPECT_EQ(line.Evaluate(2.25f), 0);
  line.wrap = Curve::Wrap::Loop;
  EXPECT_FLOAT_EQ(line.Evaluate(2.25f), 2.5f);

  // The steep rise to 0.95 before the flat stretch tempts a smooth curve to swing above 1.
  const Curve smooth = Curve::Smooth({{0, 0}, {0.1f, 0.95f}, {1, 1}, {2, 0}});
  for (int i = 0; i <= 200; ++i) ASSERT_LE(smooth.Evaluate(i / 100.0f), 1.0001f);
}

TEST(Colors, ParseOnlyWhatIsWellFormed) {
  EXPECT_EQ(ToString(*Color::Parse("#ff8000")), "#FF8000FF");
  EXPECT_EQ(ToString(*Color::Parse("#F804")), "#FF880044");
  // "#-1-1-1" has the right length, and a number parser that accepts signs would take its pairs.
  for (const char* text : {"", "#", "#12345", "#12345g", "#-1-1-1", "ff8000"}) {
    EXPECT_FALSE(Color::Parse(text)) << text;
  }
}

TEST(Chance, RangesKeepTheirEnds) {
  RandomSource random(1);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(random.Range(-1, 3));
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
  EXPECT_EQ(random.Range(5, 5), 5);
  // The width of this range does not fit in an int.
  EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Chance, OneSeedRepeatsEverySource) {
  const auto draws = [](uint64_t seed) {
    Random::Seed(seed);
    // Braces evaluate their items from left to right, so the sources are made in the same order
    // for each seed.
    return std::vector{Random::source().Next(), RandomSource().Next(), RandomSource().Next(),
                       Random::Stream("sparks").Next()};
  };
  const std::vector<int> first = draws(3);
  EXPECT_EQ(draws(3), first);
  std::set<int> all(first.begin(), first.end());
  for (const int other : draws(4)) all.insert(other);
  EXPECT_EQ(all.size(), 8u);
}

}  // namespace
}  // namespace engine
