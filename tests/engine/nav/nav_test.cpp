/*
 * Drives agents over walkable ground and checks where they end up and what they pass on the way.
 * The ground is laid first, and then Walker places an agent and sends it off, since a destination
 * is fitted to the ground that is there. Loops that wait for an agent have a limit of frames, so
 * that one that gets stuck fails its test instead of hanging it.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

class NavTest : public EngineTest {
 protected:
  // Warps before setting the destination, so that the path starts from the given place.
  Ref<NavAgent> Walker(Vec3 from, Vec3 to, float speed = 6) {
    const auto agent = Spawn("NavAgent: {radius: 1.5}")->GetComponent<NavAgent>();
    agent->speed = speed;
    agent->Warp(from);
    agent->SetDestination(to);
    return agent;
  }
  static bool Arrived(const Ref<NavAgent>& agent) {
    // Measures to the destination that the agent settled on, which may differ from the point it
    // was given, and counts height too.
    return Distance(agent->object()->position(), agent->destination()) <= agent->stoppingDistance;
  }
};

TEST_F(NavTest, AnAgentWalksRoundAWallAndStopsShortOfWhatItCannotReach) {
  const auto surface = Spawn("NavSurface: {size: [80, 80]}")->GetComponent<NavSurface>();
  const auto wall = MakeAsset<Mesh>();
  wall->Append(*Mesh::Load("cube"), Mat4::TRS({0, 1.5f, 0}, {}, {30, 3, 2}));
  surface->obstacles = {wall};

  const auto agent = Walker({0, 0, -10}, {0, 7, 10});
  // The goal was asked for 7 above the ground and is brought down onto it.
  EXPECT_LT(Distance(agent->destination(), {0, 0, 10}), 0.01f);
  for (int frame = 0; frame < 900 && !Arrived(agent); ++frame) {
    RunFrames();
    // The wall stands from 0 to 3 in height, so a point 1 above the agent's feet falls inside its
    // box if the agent walks through.
    ASSERT_FALSE(wall->bounds().Contains(agent->object()->position() + Vec3::Up()));
  }
  EXPECT_TRUE(Arrived(agent));

  agent->SetDestination({500, 0, 10});
  // The ground ends at 40, and an agent of radius 1.5 can stand no nearer than about 38.5.
  EXPECT_NEAR(agent->destination().x, 38, 2);
  agent->stopped = true;
  RunSeconds(1);
  // At speed 6 an agent that ignored the stop would be well on its way after a second.
  EXPECT_LT(Distance(agent->object()->position(), {0, 0, 10}), 0.6f);
}

// Two level grounds with a gap between them, which only the link crosses.
class NavLinkTest : public NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    link = Spawn(R"(
NavLink: {start: From, end: To}
children: {From: {at: [-6, 0, 0]}, To: {at: [6, 0, 0]}})")
               ->GetComponent<NavLink>();
    const auto surface = Spawn("NavSurface: {}")->GetComponent<NavSurface>();
    surface->ground = MakeAsset<Mesh>();
    for (const float side : {-1.0f, 1.0f}) {
      const float near = side * 3;
      const float far = side * 30;
      // Sorting the edges gives both quads the same winding: on the left side near is -3 and far
      // is -30, and left must still be the smaller.
      const float left = math::Min(near, far);
      const float right = math::Max(near, far);
      surface->ground->AddQuad({left, 0, -20}, {left, 0, 20}, {right, 0, 20}, {right, 0, -20});
    }
  }
  Ref<NavLink> link;
};

TEST_F(NavLinkTest, AnAgentWaitsOnALinkUntilItsOwnerCompletesItAndThenWalksOn) {
  const auto agent = Walker({-20, 0, 0}, {20, 0, 0});
  agent->autoTraverseOffMeshLink = false;
  agent->baseOffset = 2;
  // Walker placed the agent before the offset was set, so it is placed and sent once more.
  agent->Warp({-20, 0, 0});
  agent->SetDestination({20, 0, 0});
  EXPECT_NEAR(agent->destination().x, 20, 1);
  for (int frame = 0; frame < 600 && !agent->isOnOffMeshLink(); ++frame) RunFrames();
  ASSERT_TRUE(agent->isOnOffMeshLink());
  // This reference is read again after the link is completed, so the data must still hold the
  // crossing then.
  const NavLinkData& crossing = agent->currentOffMeshLinkData();
  EXPECT_EQ(crossing.owner, link);
  EXPECT_NEAR(crossing.startPos.x, -6, 1.5f);
  EXPECT_NEAR(crossing.endPos.x, 6, 1.5f);
  // The baked ground is a little rough.
  EXPECT_NEAR(agent->object()->position().y, 2, 0.3f);

  const Vec3 waiting = agent->object()->position();
  RunSeconds(1);
  EXPECT_EQ(agent->object()->position(), waiting);

  agent->CompleteOffMeshLink();
  EXPECT_FALSE(agent->isOnOffMeshLink());
  // Completing the link puts the agent at its far end at once, raised by the base offset of 2.
  EXPECT_EQ(agent->object()->position(), crossing.endPos + Vec3(0, 2, 0));
  RunSeconds(4);
  EXPECT_NEAR(agent->object()->position().x, 20, 1);
  EXPECT_NEAR(agent->remainingDistance(), 0, agent->stoppingDistance);
}

TEST_F(NavLinkTest, AnAgentLeftToItselfCrossesTheLinkAndArrives) {
  const auto agent = Walker({-20, 0, 0}, {20, 0, 0});
  bool crossed = false;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    // The agent is on the link for only a part of the run, so the sight of it is remembered.
    crossed = crossed || agent->isOnOffMeshLink();
  }
  EXPECT_TRUE(crossed);
  EXPECT_FALSE(agent->isOnOffMeshLink());
  EXPECT_NEAR(agent->object()->position().x, 20, 1);
}

TEST_F(NavTest, AFastAgentReachesAGoalBesideOrBehindItWithoutCircling) {
  Spawn("NavSurface: {}");
  for (const Vec3 goal : {Vec3(1, 0, 0), Vec3(4, 0, 1), Vec3(0, 0, -2), Vec3(-20, 0, -20)}) {
    const auto agent = Walker({}, goal, 20);
    // Sends the agent off at full speed along z, so that the goals beside and behind it demand a
    // sharp turn.
    agent->SetVelocity({0, 0, 20});
    RunSeconds(3);
    EXPECT_TRUE(Arrived(agent)) << ToString(goal);
    // An agent left behind would stand in the way of the next one, which starts at the same place.
    DestroyNow(agent->object());
  }
}

TEST_F(NavTest, AgentsPassEachOtherAndDoNotPileUpOnOneGoal) {
  Spawn("NavSurface: {}");
  const auto north = Walker({0, 0, -20}, {0, 0, 20});
  const auto south = Walker({0, 0, 20}, {0, 0, -20});
  // Shares the goal of north but has further to go, 70 against 40, so it finds the place taken.
  const auto late = Walker({70, 0, 20}, {0, 0, 20});
  float closest = math::kInfinity;
  for (int frame = 0; frame < 900; ++frame) {
    RunFrames();
    for (const auto& other : {south, late}) {
      closest =
          math::Min(closest, Distance(north->object()->position(), other->object()->position()));
    }
  }
  // Two radii of 1.5 make 3, so agents may press into each other by up to half a unit.
  EXPECT_GT(closest, 2.5f);
  EXPECT_TRUE(Arrived(north) && Arrived(south) && Arrived(late));
}

TEST_F(NavTest, InEveryFieldAnAgentClimbsFromTheGladeToTheHuntersStandOnTheGround) {
  for (const char* field : {"meadow", "forest", "autumn", "canyon", "snow", "jungle"}) {
    const auto land = Spawn(Format("landscape: {0}", field));
    for (const float x : {-150.0f, 0.0f, 150.0f}) {
      SCOPED_TRACE(Format("{0} at {1}", field, x));
      const auto agent = Walker({x + 40, 0, 84}, {x, 16, 0}, 16);
      EXPECT_LT(Distance(agent->destination().xz(), {x, 0}), 3);
      for (int frame = 0; frame < 600 && !Arrived(agent); ++frame) {
        RunFrames();
        const Vec3 position = agent->object()->position();
        // The ray starts 1 above the feet and sees only the ground, so a distance of 1 means that
        // the agent neither floats nor sinks.
        const auto below =
            Physics::Raycast({position + Vec3::Up(), Vec3::Down()}, 9, Layers::Mask({"Ground"}));
        ASSERT_TRUE(below);
        ASSERT_NEAR(below->distance, 1, 0.02f);
      }
      EXPECT_TRUE(Arrived(agent));
      DestroyNow(agent->object());
    }
    // The next field is laid in the same place, so this one has to go first.
    DestroyNow(land);
  }
}

}  // namespace
