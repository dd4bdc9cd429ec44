/*
 * Spawns small physics and rotation tools from text, works them by direct calls or by letting time
 * run, and checks where the objects end up. Two of the tests read the result from the log instead,
 * through a listener that the fixture keeps for as long as the test lives.
 */
#include "game/devtools/physics_tests.h"

#include <string>
#include <vector>

#include "support/engine_test.h"

namespace {

using devtools::EaseAimTest;
using devtools::ForceTest;
using devtools::QuaternionTest;

class PhysicsToolsTest : public EngineTest {
 protected:
  PhysicsToolsTest()
      : listener_(Log::AddListener([this](LogLevel level, const std::string& line) {
          if (level == LogLevel::Info) lines_.push_back(line);
        })) {}
  // The listener captures this, so it must go before the fixture does, or a later log line would
  // reach a dead object.
  ~PhysicsToolsTest() override { Log::RemoveListener(listener_); }

  // Declared before listener_, because members are set up in that order and the listener may only
  // be registered once the list exists.
  std::vector<std::string> lines_;
  int listener_;
};

TEST_F(PhysicsToolsTest, EaseLogsTheCubicCurveFromHalfToTwo) {
  Spawn("EaseAimTest: {}");
  RunFrames();
  // Up to the middle the value is 0.5 + 1.5 * 4t³, so t = 0.25 gives 0.5 + 1.5 * 0.0625 = 0.59375.
  // The second half mirrors the first: 0.75 gives 2 - 0.09375 = 1.90625.
  EXPECT_EQ(lines_, (std::vector<std::string>{"distance =0.1=0.506", "distance =0.25=0.59375",
                                              "distance =0.5=1.25", "distance =0.75=1.90625",
                                              "distance =1=2"}));
}

TEST_F(PhysicsToolsTest, QuaternionButtonsTurnAndCompare) {
  const auto box = Spawn("QuaternionTest: {}");
  const auto test = box->GetComponent<QuaternionTest>();
  test->RotateToQ1();
  test->QuaternionDot();
  test->Reset();
  test->QuaternionDot();
  // Turned to q1, the dot product is 1. After the reset it is the cosine of 45 degrees, since q1
  // is a quarter turn and a quaternion holds half the angle.
  EXPECT_EQ(lines_, (std::vector<std::string>{"dot = 1", "dot = 0.7071068"}));

  for (int press = 0; press < 2; ++press) test->RotateByQ1();
  EXPECT_NEAR(box->up().y, -1, 1e-5f) << "half way round the x axis";
  for (int press = 0; press < 2; ++press) test->RotateByQ1();
  EXPECT_EQ(box->rotation(), Quat::Identity()) << "four turns are a full circle";
}

TEST_F(PhysicsToolsTest, ABodyWaitsInTheAirUntilTouchedAndResetKeepsItsSpeed) {
  // The floor is 1 thick and centred at -0.5, so its top lies at y = 0 and a ball of radius 0.5
  // rests with its centre at 0.5.
  Spawn("{scale: [20, 1, 20], at: [0, -0.5, 0], BoxCollider: {}}");
  const auto ball = Spawn(
      "{at: [0, 3, 0], SphereCollider: {radius: 0.5}, RigidBody: {bounce: 0}, "
      "ForceTest: {force: 2, fm: VelocityChange}}");
  const auto body = ball->GetComponent<RigidBody>();
  RunSeconds(1);
  EXPECT_EQ(ball->position(), Vec3(0, 3, 0)) << "no gravity before the first touch";

  ball->GetComponent<ForceTest>()->Force();
  // A velocity change does not depend on the mass, so a force of 2 is a speed of 2, and one second
  // later z is 2.
  EXPECT_EQ(body->velocity(), Vec3(0, 0, 2));
  RunSeconds(1);
  EXPECT_NEAR(ball->position().z, 2, 0.05f);

  // Sent down onto the floor, it keeps its gravity after touching it.
  ball->SetPosition({0, 1, 0});
  body->SetVelocity({0, -2, 0});
  RunSeconds(1);
  EXPECT_TRUE(body->useGravity);
  EXPECT_NEAR(ball->position().y, 0.5f, 0.05f);

  // The speed is set just before the reset, so the drift to z = 1 afterwards shows that only the
  // place and the gravity were put back.
  body->SetVelocity({0, 0, 1});
  ball->GetComponent<ForceTest>()->Reset();
  EXPECT_EQ(ball->position(), Vec3(0, 3, 0));
  EXPECT_FALSE(body->useGravity);
  RunSeconds(1);
  EXPECT_NEAR(ball->position().y, 3, 0.01f) << "it floats on";
  EXPECT_NEAR(ball->position().z, 1, 0.05f) << "with the speed it had";
}

TEST_F(PhysicsToolsTest, AFollowerKeepsItsTargetAtTheSameOffsetInItsOwnFrame) {
  const auto rig = Spawn(
      "{children: {Target: {at: [0, 0, 5]}, Follower: {at: [1, 0, 0], "
      "FollowingTest: {m_target: ../Target}}}}");
  const auto target = rig->Find("Target");
  const auto follower = rig->Find("Follower");
  RunFrames(3);
  EXPECT_EQ(follower->position(), Vec3(1, 0, 0)) << "a still target leaves it where it is";

  target->SetPosition({2, 1, 5});
  RunFrames();
  // The target moved by (2, 1, 0), so the follower moves by the same from (1, 0, 0).
  EXPECT_EQ(follower->position(), Vec3(3, 1, 0));

  follower->SetRotation(Quat::Euler(0, 90, 0));
  RunFrames();
  // The offset at the start was (0, 0, 5) - (1, 0, 0) = (-1, 0, 5). It is kept in the follower's
  // own frame, so turning the follower moves it around the target and leaves its rotation alone.
  EXPECT_NEAR(Distance(follower->PointToWorld({-1, 0, 5}), target->position()), 0, 1e-4f);
  EXPECT_EQ(follower->rotation(), Quat::Euler(0, 90, 0));
}

}  // namespace
