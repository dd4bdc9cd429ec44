#include "game/devtools/crow_tests.h"

#include "engine/assets/content.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

using devtools::testCrowCollisionCtrl;
using devtools::testCrowCtrl;
using devtools::testTurnCtrl;

class CrowTestsTest : public EngineTest {
 protected:
  void Load(std::string_view scene) {
    Content::AddOverlay("tests/content");
    ASSERT_TRUE(Scenes::LoadNow(scene));
    RunFrames();
  }
  // A click on the meadow, well away from the buttons.
  static void ClickGround() {
    Input::Press({320, 700});
    RunFrames();
    Input::Release();
    RunFrames();
  }
};

TEST_F(CrowTestsTest, AClickMovesOnlyTheNewestFlock) {
  Load("CrowTest");
  const auto tools = Scenes::Find("Tools")->GetComponent<testCrowCtrl>();
  ClickGround();  // Nothing to send yet.

  tools->btn->Click();
  const Ref<CrowLeader> first = tools->leader;
  tools->btn->Click();
  const Ref<CrowLeader> second = tools->leader;
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->childList.size(), 10u);
  EXPECT_EQ(second->childList.back()->indexID, 10);
  EXPECT_EQ(second->childList.front()->leader, second);

  const Vec3 firstPlace = first->object()->position();
  ClickGround();
  EXPECT_GT(Distance(second->object()->GetComponent<NavAgent>()->destination(),
                     second->object()->position()),
            5)
      << "the newest flock is on its way";
  RunSeconds(2);
  EXPECT_LT(Distance(first->object()->position(), firstPlace), 0.5f) << "the first one stays";
}

TEST_F(CrowTestsTest, TheSteeringCrowHeadsForTheClickAndIsPushedOffAPostAhead) {
  Load("CrowTest");
  const auto tools = Scenes::Find("Tools")->GetComponent<testCrowCtrl>();
  tools->collistionBtn->Click();
  const Ref<testCrowCollisionCtrl> crow = tools->colman;
  ASSERT_TRUE(crow);
  EXPECT_TRUE(crow->isIdle);
  EXPECT_EQ(crow->Collision(), Vec3()) << "with no velocity nothing lies ahead";

  crow->object()->SetPosition({-4, 0, 1});
  crow->MoveTo({-4, 0, 30});
  EXPECT_FALSE(crow->isIdle);
  EXPECT_EQ(crow->GetDestVelocity(), Vec3(0, 0, 3));
  RunFrames();
  // The post at (-4, 0, 6) is straight ahead: the force points back from it.
  const Vec3 push = crow->Collision();
  EXPECT_LT(push.z, 0);
  EXPECT_NEAR(push.length(), 1 / Distance(crow->object()->position(), Vec3(-4, 0, 6)), 0.01f);
  RunSeconds(12);
  EXPECT_GT(crow->object()->position().z, 20) << "it gets past the posts";
}

TEST_F(CrowTestsTest, TurningFlocksStayWhereTheyAreSpawned) {
  Load("CrowTurnTest");
  const auto tools = Scenes::Find("Tools")->GetComponent<testTurnCtrl>();
  tools->addBtn->Click();
  tools->findPathBtn->Click();
  const Vec3 place = tools->leader->object()->position();
  ClickGround();
  RunSeconds(2);
  EXPECT_LT(Distance(tools->leader->object()->position(), place), 0.5f);
}

}  // namespace
