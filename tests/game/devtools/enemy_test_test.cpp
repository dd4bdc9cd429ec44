/*
 * Loads the NavTest scene and follows its enemy frame by frame through one lap, counting the links
 * it crosses and the changes of its stepIndex. The second test calls the hit and death handlers
 * directly on a bare object.
 */
#include "game/devtools/enemy_test.h"

#include "engine/assets/content.h"
#include "engine/core/scenes.h"
#include "support/engine_test.h"

namespace {

using devtools::EnemyTest;

class EnemyTestTest : public EngineTest {
 protected:
  Ref<EnemyTest> Field() {
    Content::AddOverlay("tests/content");
    EXPECT_TRUE(Scenes::LoadNow("NavTest"));
    RunFrames();
    return Scenes::Find("Enemy")->GetComponent<EnemyTest>();
  }
};

TEST_F(EnemyTestTest, TheEnemyCrossesEachLinkInItsTimeAndGoesHomeAfterTheFourthArrival) {
  const Ref<EnemyTest> enemy = Field();
  const Ref<NavAgent> agent = enemy->navAgent;
  ASSERT_TRUE(agent);
  EXPECT_FALSE(agent->autoTraverseOffMeshLink);
  EXPECT_EQ(enemy->stepIndex, 0);
  EXPECT_FALSE(enemy->canJump) << "the first frame starts the jump";

  int links = 0;
  int arrivals = 0;
  int lastStep = 0;
  bool wentHome = false;
  // The bound is 60 * 90 = 5400 passes, so an enemy that gets stuck fails the checks after the
  // loop instead of hanging the test.
  for (int frame = 0; frame < 60 * 90 && !wentHome; ++frame) {
    if (agent->isOnOffMeshLink()) {
      const std::string name = agent->currentOffMeshLinkData().owner->object()->name();
      int frames = 0;
      // The cap of 120 frames ends the wait for an agent that never leaves its link, and the frame
      // count below then fails.
      while (agent->isOnOffMeshLink() && frames < 120) {
        RunFrames();
        ++frames;
      }
      // 0.8 s, and the frame that finds it over.
      EXPECT_EQ(frames, 49) << name;
      EXPECT_LT(Distance(agent->object()->position(), enemy->endPos), 0.3f) << name;
      ++links;
    }
    RunFrames();
    // An arrival shows only as a change of stepIndex. The fourth change is the one that brings it
    // back to 0.
    if (enemy->stepIndex != lastStep) {
      ++arrivals;
      lastStep = enemy->stepIndex;
      wentHome = arrivals == 4;
    }
  }
  EXPECT_EQ(links, 3);
  ASSERT_TRUE(wentHome);
  EXPECT_EQ(enemy->stepIndex, 0);
  EXPECT_TRUE(enemy->canJump);
  EXPECT_LT(Distance(agent->destination().xz(), EnemyTest::groundPos.xz()), 1);
  RunFrames();
  EXPECT_FALSE(enemy->canJump) << "the next lap's jump has started";
}

TEST_F(EnemyTestTest, OnlyAShotGivesADeathToWaitFor) {
  const auto enemy = Spawn("EnemyTest: {}")->GetComponent<EnemyTest>();
  EXPECT_EQ(enemy->death(nullptr, nullptr), 0);
  EXPECT_EQ(enemy->death(MakeAsset<ShootResult>(), nullptr), 5);
  EXPECT_EQ(enemy->hit(MakeAsset<ShootResult>(), nullptr, 1, {}), 0);
}

}  // namespace
