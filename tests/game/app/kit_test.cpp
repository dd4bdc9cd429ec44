/*
 * Exercises the panel controller, both object pools, the animation pause helpers and the tips. The
 * fixture writes small templates and spawns the pool and the controller, which the tests then
 * reach through their instances. Panels take their objects from the pool and are hidden on
 * closing, after the exit clip if they have one, so much of the checking is that an object is
 * never in use and in the pool at once.
 */
#include "engine/anim/animation.h"
#include "game/app/kit/alert_tips.h"
#include "game/app/kit/object_pool.h"
#include "game/app/kit/object_pools.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/app/util/kiln_anim_utility.h"
#include "support/engine_test.h"

namespace {

using namespace Tarsk;
using GlobalConstans::UITag;
using PoolType = ObjectPool::PoolType;

// The layer is a template argument, so a test can open panels on any layer without a class for
// each. The using line makes the panel's root object readable from the tests.
template <UILayer kLayer>
struct Panel : UISubController {
  UILayer layer() const override { return kLayer; }
  std::string_view p_exitAnimationName() const override { return "out"; }
  using UISubController::p_root;
};

class KitTest : public EngineTest {
 protected:
  KitTest() {
    WriteContent("templates/NEW_Prefabs/Stars.yaml", "tag: plain");
    WriteContent("templates/NEW_Prefabs/Crown.yaml", "tag: plain");
    // Only this panel has the exit clip, half a second long; Stars and Crown close without one.
    WriteContent("templates/NEW_Prefabs/MainPanel.yaml",
                 "Animation: {clips: {out: {length: 0.5}}}");
    Spawn("Tarsk::ObjectPool: {}");
    Spawn("UIMainController: {}");
    pool = ObjectPool::Instance();
    root = UIBaseController::Instance();
  }

  Ref<ObjectPool> pool;
  Ref<UIBaseController> root;
};

TEST_F(KitTest, PanelsOfOneLayerReplaceEachOtherAndAReopenedOneLeavesThePool) {
  const auto first = root->OpenControllerr<Panel<UILayer::Noraml>>(UITag::Stars);
  const auto overlay = root->OpenControllerr<Panel<UILayer::Overlay>>(UITag::Main);
  root->OpenControllerr<Panel<UILayer::Noraml>>(UITag::Crown);
  EXPECT_FALSE(first->p_root->activeSelf());
  // Crown pushed out Stars, which shares its layer, while the overlay on another layer plays on.
  EXPECT_EQ(overlay->viewState, ViewState::Play);

  root->OpenControllerr<Panel<UILayer::Noraml>>(UITag::Stars);
  // Stars is on show again, so the pool must make a new object and not hand out the one in use.
  EXPECT_NE(pool->Pop(PoolType::Normal, "Stars", "NEW_Prefabs/Stars"), first->p_root);
  root->ExitAllController();
  EXPECT_FALSE(first->p_root->activeSelf());
}

TEST_F(KitTest, ReopeningDuringTheExitClipKeepsThePanel) {
  const auto panel = root->OpenControllerr<Panel<UILayer::Popup>>(UITag::Main);
  root->CloseController(UITag::Main);
  // 0.2 seconds is inside the clip of 0.5, so the panel is still closing when it is opened again.
  RunSeconds(0.2f);
  EXPECT_TRUE(panel->p_root->activeSelf());
  root->OpenControllerr<Panel<UILayer::Popup>>(UITag::Main);
  // The clip's end has passed by now; a closing that was not called off would have hidden the
  // panel.
  RunSeconds(1);
  EXPECT_TRUE(panel->p_root->activeSelf());
  root->CloseController(UITag::Main);
  RunSeconds(1);
  EXPECT_FALSE(panel->p_root->activeSelf());
}

TEST_F(KitTest, NeitherPoolHandsOutOneObjectTwice) {
  const auto pop = [&] { return pool->Pop(PoolType::UI_Game, "NEW_Prefabs/Stars"); };
  const auto a = pop();
  const auto b = pop();
  // b goes back twice but may be kept only once. The last one in comes out first, so the pops give
  // b and then a; a double entry would give b again.
  for (const auto& each : {a, b, b}) pool->Push(each);
  EXPECT_EQ(pop(), b);
  EXPECT_EQ(pop(), a);
  EXPECT_NE(pool->Pop(PoolType::Normal, b->name(), "none"), b);

  using pellam::ObjectPools;
  const auto source = Resources::Template("NEW_Prefabs/Stars");
  const auto copy = ObjectPools::GetObject(source);
  ObjectPools::Destroy(copy);
  // The second return is refused with an error, so the copy comes out once and the next request
  // gets another object.
  ObjectPools::Destroy(copy);
  ExpectError("Unable to pool ");
  EXPECT_EQ(ObjectPools::GetObject(source), copy);
  EXPECT_NE(ObjectPools::GetObject(source), copy);
}

TEST_F(KitTest, EachAnimationResumesAtItsOwnSpeedHoweverOftenItWasPaused) {
  using namespace KilnAnimUtility;
  const auto source = Resources::Template("NEW_Prefabs/MainPanel")->GetComponent<Animation>();
  const auto slow = Instantiate(source);
  const auto fast = Instantiate(source);
  SetSpeed(slow, "out", 0.5f);
  SetSpeed(fast, "out", 2);
  // The second pause of slow finds its speed already at 0 and must not store that as the speed to
  // resume at, nor may pausing fast replace the 0.5 kept for slow.
  for (const auto& each : {slow, slow, fast}) SafePause(each);
  EXPECT_EQ(slow->State("out").speed, 0);
  SafeResume(slow);
  EXPECT_EQ(slow->State("out").speed, 0.5f);
}

TEST_F(KitTest, ATipRemovesItselfAfterASecond) {
  AlertTips::ShowTips("NOT YET");
  RunSeconds(0.9f);
  EXPECT_TRUE(Scenes::FindComponent<AlertTips>());
  // 1.1 seconds in all, just past the tip's one second.
  RunSeconds(0.2f);
  EXPECT_FALSE(Scenes::FindComponent<AlertTips>());
}

}  // namespace
