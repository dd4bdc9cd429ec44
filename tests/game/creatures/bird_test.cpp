/*
 * Flies flocks of ducks, lets them perch, scares and shoots them, and walks crows behind a leader.
 * The fixture owns one flock controller, fills it with birds, and announces it with an event once
 * they are in place. Tests then watch positions and animator states over simulated time. A
 * benchmark at the end measures the processor time of frames and shots.
 */
#include <cstdio>
#include <ctime>

#include "creature_test.h"
#include "engine/messaging/event_bus.h"
#include "engine/physics/physics.h"
#include "game/app/kit/object_pool.h"
#include "game/creatures/birds/bird_animator_controller.h"
#include "game/creatures/birds/crows.h"
#include "game/creatures/birds/landing_spot.h"
#include "game/creatures/birds/level_flock_controller.h"

namespace {

using Bird = Ref<BirdAnimatorController>;
using Start = BirdAnimatorController::BirdInitState;

class BirdTest : public CreatureTest {
 protected:
  void MakeFlock(int count, Start start = Start::Fly) {
    TestTables().Effect.Put({.ID = 1, .assetPath = "Prefabs/Effect/Feathers"});
    // The flock is set up before any bird joins. Each bird then gets its flock before InitBird
    // runs, and the ready event goes out last, so that listeners find a complete flock.
    flock->InitFlock({.BirdFlyArea = {15, 6, 18},
                      .BirdFlyOffset = {0, 24, 88},
                      .BirdTakeOffPos = {"0,20,80"},
                      .SpawnWayPoint = {4, 3, 4},
                      .RandomSphereRatio = 0.25f,
                      .ForceChildWaypoints = 1,
                      .birdNumInGroup = 3,
                      .spawnPosType = 2},
                     count);
    const pellam::TargetDataDefine row = RowOf("duck");
    TestTables().TargetEffectConfigure.Put({.ID = row.ID, .FeatherEffect = 1});
    for (int made = 0; made < count; ++made) {
      const Bird bird = birds.emplace_back(Add(row)->aniPlayer.As<BirdAnimatorController>());
      bird->levelFlock = flock;
      bird->InitBird(static_cast<int>(start), {.Damping = {1, 1.6f},
                                               .DiveValue = 3,
                                               .DiveFrequency = 0.1f,
                                               .GlideMaxTime = 1,
                                               .GlideFrequency = 0.2f,
                                               .MoveSpeed = {6, 8},
                                               .DeadUp = 0.7f,
                                               .DeadPower = 5,
                                               .LandSpeedDownRate = 0.5f,
                                               .LandDamping = 5});
    }
    EventBus::Broadcast(LevelFlockController::kReadyEvent, flock);
  }

  int CountPerched() const {
    // Perching is read from the animation: a bird counts while it plays either of the two idle
    // states, so one that is still gliding in is left out.
    return static_cast<int>(std::ranges::count_if(birds, [](const Bird& bird) {
      return bird->GetComponent<Animator>()->currentState().IsName("Idle1") ||
             bird->GetComponent<Animator>()->currentState().IsName("Idle2");
    }));
  }

  Ref<LevelFlockController> flock =
      SceneObject::Create("Flock")->AddComponent<LevelFlockController>();
  std::vector<Bird> birds;
};

TEST_F(BirdTest, GroupsCrossTheSkyFromSideToSideAndStayInIt) {
  MakeFlock(7);
  EXPECT_EQ(birds[2]->groupIndex, 0);
  // Groups hold three birds each, numbered in the order they were made: birds 0 to 2 are in group
  // 0, and bird 6 is alone in group 2.
  EXPECT_EQ(birds[6]->groupIndex, 2);
  // Seven birds fill groups 0 to 2, so group 3 does not exist and yields a zero vector.
  EXPECT_EQ(flock->FindWaypoint(3), Vec3());
  // The box starts as a single point at the flock's center and grows with one sample of each bird
  // per second. The limits below then show that the flock crosses a wide stretch of sky without
  // straying or diving to the ground.
  Bounds visited({0, 24, 88}, {});
  for (int second = 0; second < 120; ++second) {
    RunSeconds(1);
    for (const Bird& bird : birds) visited.Include(bird->object()->position());
  }
  EXPECT_GT(visited.size().x, 25);
  EXPECT_LT(visited.size().x, 70);
  EXPECT_GT(visited.min().y, 5);

  birds[0]->targetObj->Pause();
  const Vec3 held = birds[0]->object()->position();
  RunSeconds(1);
  EXPECT_EQ(birds[0]->object()->position(), held);
}

TEST_F(BirdTest, PerchedBirdsWaitAreScaredOffAndLandAgain) {
  const auto perch = Spawn("{extends: creatures/perch, at: [0, 0, 70]}");
  MakeFlock(4, Start::Stand);
  RunSeconds(8);
  // Three of the four birds find a place on the perch. The one left over has to keep flying and
  // must not be treated as dead.
  EXPECT_EQ(CountPerched(), 3);
  EXPECT_TRUE(birds[3]->IsMove());
  EXPECT_FALSE(birds[3]->targetObj->IsDead);

  perch->GetComponent<NormalBehavior>()->Alert();
  RunSeconds(3);
  EXPECT_EQ(CountPerched(), 0);
  // After the scare the birds have to come back on their own, and later take off again without
  // another alert.
  EXPECT_TRUE(Within(25, [&] { return CountPerched() > 0; }));
  EXPECT_TRUE(Within(25, [&] { return CountPerched() == 0; }));
}

TEST_F(BirdTest, ABirdLandsOnAStandingBisonAndLeavesWhenItIsAlerted) {
  // The bison is given a route that does not exist, so it stands still and can be landed on.
  const auto bison = Add(RowOf("bison"), 404);
  bison->SetPos({0, 0, 70}, true);
  MakeFlock(3);
  ASSERT_TRUE(Within(20, [&] { return CountPerched() == 1; }));
  bison->normalBehavior->Alert();
  EXPECT_TRUE(Within(1, [&] { return CountPerched() == 0; }));
}

TEST_F(BirdTest, AShotBirdLeavesFeathersAndFallsWithOrWithoutAFlock) {
  SceneObject::Create("Pool")->AddComponent<Tarsk::ObjectPool>();
  MakeFlock(2);
  RunSeconds(2);
  // This bird loses its flock before it is shot, so its fall must not depend on having one.
  birds[1]->levelFlock = nullptr;
  for (const Bird& bird : birds) Shoot(bird->targetObj, 100);
  EXPECT_TRUE(Scenes::Find("Feathers(Clone)"));
  RunSeconds(4.8f);
  // At this point both bodies lie near the ground, between 0.1 and 1.1 in height. The first is
  // switched off within the following 0.4 seconds.
  for (const Bird& bird : birds) EXPECT_NEAR(bird->object()->position().y, 0.6f, 0.5f);
  RunSeconds(0.4f);
  EXPECT_FALSE(birds[0]->object()->activeSelf());
}

TEST_F(BirdTest, CrowsFollowTheirLeaderOnFootAndCanRest) {
  const auto leader = Spawn("{at: [0, 0, 60], NavAgent: {}, CrowLeader: {followCenter: .}}")
                          ->GetComponent<CrowLeader>();
  for (int made = 0; made < 5; ++made) {
    const auto crow = Spawn("{NavAgent: {}, CrowFollower: {}}")->GetComponent<CrowFollower>();
    crow->object()->SetPosition(leader->GetRandomFollowPos());
    crow->leader = leader;
    leader->childList.push_back(crow);
  }
  // The neighbour list is built after the five followers have joined, and before the leader starts
  // to move.
  leader->InitNeighbourList();
  leader->MoveTo({15, 0, 80});
  RunSeconds(12);
  for (const auto& crow : leader->childList) {
    const Vec3 place = crow->object()->position();
    EXPECT_LT(Distance(place, {15, 0, 80}), 4.5f);
    for (const auto& other : leader->neighbourList) {
      // A crow can find itself in the neighbour list, and its distance to itself is 0, so it has
      // to be skipped.
      if (other != crow->object()) EXPECT_GT(Distance(place, other->position()), 1);
    }
  }

  leader->childList[0]->BeginIdle();
  RunSeconds(0.2f);
  EXPECT_EQ(leader->childList[0]->GetRealVelocity(), Vec3());
}

// The processor time of one run of `work`, in milliseconds.
double Cost(int runs, const std::function<void()>& work) {
  const std::clock_t start = std::clock();
  // One run is too short for the clock to measure well, so the total is divided by the number of
  // runs. For example, 1.2 seconds of processor time over 3000 runs is 0.4 ms each.
  for (int run = 0; run < runs; ++run) work();
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / runs;
}

// A benchmark: run it with --gtest_also_run_disabled_tests.
TEST_F(BirdTest, DISABLED_AHerdAndAFlockCostLittleToRunAndToShootAt) {
  const auto boss = AddHerd(6);
  MakeFlock(12);
  RunSeconds(3);
  const double frame = Cost(3000, [] { RunFrames(); });
  const auto shot = [&](int steps, float spread) {
    // The small move means that no shot meets exactly the scene of the one before. Over the 400
    // measured shots it adds up to 0.4 units, and the aim is worked out anew each time.
    boss->m_trans->Move({0.001f, 0, 0});
    const Vec3 eye(0, 16, 0);
    const Vec3 step = (boss->transCenter->position() - eye) / static_cast<float>(steps);
    // The path from the eye to the boss is cut into equal pieces that are tested one after
    // another. The step has to be computed before the loop, because the loop counts steps down to
    // zero.
    for (Vec3 from = eye; steps-- > 0; from += step) {
      // The radius grows with distance: a spread of 0.05 gives 2 units at a distance of 40. A
      // spread of 0 selects plain rays instead of capsules.
      const float radius = spread * Distance(eye, from + step);
      spread > 0 ? Physics::SweepCapsule(from, from + step, radius, step, step.length())
                 : Physics::RaycastAll({from, step}, step.length());
    }
  };
  const double rifle = Cost(200, [&] { shot(50, 0); });
  const double shotgun = Cost(200, [&] { shot(10, 0.05f); });
  std::puts(
      Format("frame {0:F3} ms, rifle {1:F3} ms, shotgun {2:F3} ms", frame, rifle, shotgun).c_str());
  EXPECT_LT(frame, 0.4);
  EXPECT_LT(math::Max(rifle, shotgun), 0.5);
}

}  // namespace
