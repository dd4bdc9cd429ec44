/*
 * Checks the rules around a shot that can be tested without firing one: motion and easing curves,
 * name lookup, ammunition budgets, weapon parts and refills, and the camera's field show. The
 * curves are plain functions compared with values worked out by hand. The others put rows into the
 * test tables or spawn prefabs first, then run the clock and look at the resulting state.
 */
#include "engine/render/camera.h"
#include "game/battle/state/player_info.h"
#include "game/data/profile/player.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/cameras/camera_animation_mode.h"
#include "game/shooting/cameras/camera_utils.h"
#include "game/shooting/cameras/ease.h"
#include "game/shooting/flight/motion_model.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using ShootingRules = EngineTest;

TEST(MotionModel, CrawlsForTwoFifthsOfTheTimeAndArrivesExactly) {
  // The slow part lasts 0.8 s at 10 units a second, which makes 8. The other 92 are covered with
  // constant acceleration: after 0.6 s more, 6 + 20 are added, which gives 34. Times past the end
  // stay at 100.
  const auto motion = Tarsk::MotionModel::ForShot(100, 2);
  for (const auto [time, distance] :
       {std::pair(0.8f, 8.0f), {1.4f, 34.0f}, {1.999f, 99.86f}, {5.0f, 100.0f}}) {
    EXPECT_NEAR(motion.GetMoveDistance(time), distance, 0.01f) << time;
  }
}

TEST(Ease, MeetsKnownValues) {
  // The arguments are change, time, duration and start. Half of the duration gives 1 - 0.5 cubed =
  // 0.875.
  EXPECT_FLOAT_EQ(Ease::CubicOut(1, 0.35f, 0.7f, 0), 0.875f);
  EXPECT_FLOAT_EQ(Ease::QuintOut(2, 1, 2, 5), 6.9375f);
  EXPECT_FLOAT_EQ(Ease::SineInOut(4, 0.5f, 1, 0), 2);
  EXPECT_FLOAT_EQ(Ease::QuadOutIn(8, 0.25f, 1, 0), 3);
  // A time before the start counts as 0: 1024 * 2^-10 = 1.
  EXPECT_FLOAT_EQ(Ease::ExpoIn(1024, -1, 1, 0), 1);
  // A duration of 0 means already finished, so the result is start plus change, 1 + 3, and nothing
  // is divided by zero.
  EXPECT_FLOAT_EQ(Ease::CircInOut(3, 0, 0, 1), 4);
}

TEST(CameraMoveController, ANarrowerViewPushesTargetsAway) {
  EXPECT_FLOAT_EQ(CameraMoveController::GetAspectFromFov(0), 1);
  EXPECT_NEAR(CameraMoveController::GetAspectFromFov(40), 1.2812f, 1e-4f);
}

TEST(CommonDefines, NamesMustBeSpeltExactly) {
  using namespace Orv::Data::CommonDefines;
  EXPECT_EQ(getMaterial("grass"), EnvMaterials::grass);
  EXPECT_EQ(getMaterial("Grass"), EnvMaterials::None);
  EXPECT_EQ(getHitType("SelfWater"), HitObjectType::SelfWater);
  // Max is refused like an unknown name.
  EXPECT_EQ(getHitType("Max"), HitObjectType::None);
}

TEST_F(ShootingRules, TheBudgetAndTheMagazineFollowTheLevel) {
  struct Case {
    int capacity, constraint, cell;
    int shots, seconds, loaded;
  };
  constexpr int kAny = PlayerInfo::kUnlimited;
  // Constraint 2 grants 15 shots and constraint 1 grants 15 seconds. The magazine gets the smaller
  // of capacity and shots, so 20 holds 15, while a capacity of 0 means unlimited. With cell 4 the
  // budget is lifted but the magazine still holds 10.
  const Case cases[] = {{10, 2, 0, 15, 0, 10},
                        {20, 2, 0, 15, 0, 15},
                        {0, 2, 0, 15, 0, kAny},
                        {10, 1, 0, 0, 15, 10},
                        {10, 2, 4, kAny, 0, 10}};
  TestTables().Level.Put({.ID = 1});
  for (const Case& each : cases) {
    // Each case puts its weapon under the same id, so the row must be written before the player is
    // created from it.
    TestTables().Weapon.Put({.id = 1, .isCommon = 1, .clipCapcity = each.capacity});
    const pellam::ChallengeDataDefine challenge{
        .ID = 1, .ConstraintType = each.constraint, .ConstraintValue = 15};
    const Owned<PlayerInfo> player = PlayerInfo::CreateSimulate({.cellIndex = each.cell}, challenge,
                                                                GameType::TargetPractice, 1, 0);
    EXPECT_EQ(std::tuple(player->initedArrowCnt, player->initedSecord, player->bulletsInClip),
              std::tuple(each.shots, each.seconds, each.loaded));
  }
}

TEST_F(ShootingRules, WeaponsShareAFlashAndShowOnlyEarnedParts) {
  // The part with equip level 0 is shown and takes the place of the old scope. The one with level
  // 4 is not earned yet and stays hidden.
  TestTables().WeaponPart.Put({.id = 1, .weaponID = 1, .partType = 1, .equipLevel = 0});
  TestTables().WeaponPart.Put({.id = 2, .weaponID = 1, .partType = 3, .equipLevel = 4});
  const Ref<SceneObject> rifle = Instantiate(Resources::Template("Prefabs/Weapons/weapon_1"));
  rifle->GetComponent<ArmController>()->InitWeaponParts(1);
  EXPECT_TRUE(rifle->FindDescendant("PartScope")->activeSelf());
  EXPECT_FALSE(rifle->FindDescendant("OldScope")->activeSelf());
  EXPECT_FALSE(rifle->FindDescendant("PartMuzzle")->activeSelf());

  rifle->GetComponent<ArmController>()->LoadMuzzleEffect(1);
  Instantiate(Resources::Template("Prefabs/Weapons/weapon_11"))
      ->GetComponent<ArmController>()
      ->LoadMuzzleEffect(11);
  // Two different weapons have loaded their effect, yet only one flash object may stand among the
  // scene roots.
  EXPECT_EQ(std::ranges::count(Scenes::roots(), "flash(Clone)",
                               [](const auto& root) { return root->name(); }),
            1);
}

// The battle gives the player's input back from these callbacks.
TEST_F(ShootingRules, EveryArmFinishesARefillFromAnyState) {
  for (const int id : {1, 30, 23, 1000}) {
    for (const bool fired : {false, true}) {
      const auto arm = Instantiate(Resources::Template(Format("Prefabs/Weapons/weapon_{0}", id)))
                           ->GetComponent<ArmController>();
      if (fired) arm->armView->Fire();
      RunSeconds(1);
      // Shared with both callbacks, so that the log stays valid for as long as either of them
      // exists.
      const auto calls = std::make_shared<std::string>();
      arm->OnRelax();
      arm->OnWeaponFill(3,
                        Detached([](auto calls, int count) { *calls += ToString(count); }, calls),
                        Detached([](auto calls) { *calls += " filled"; }, calls));
      RunSeconds(3);
      // The count has to come exactly once and before the end signal, whether or not the arm has
      // fired before.
      EXPECT_EQ(*calls, "3 filled") << id;
      EXPECT_TRUE(arm->IsIdle()) << id;
    }
  }
}

TEST_F(ShootingRules, AFieldShowCirclesItsAnimalAndComesHomeEachTimeItIsUsed) {
  const Ref<SceneObject> stage = Spawn(R"(
children:
  Head: {at: [0, 10, 0], children: {Eye: {Camera: {}}}}
  Animal: {}
  Show:
    active: false
    CameraAnimationMode1: {lookTarget: ../Animal, distance: 5, endOffset: [5, 0, 5], oneStageTime: 1, secondStageTime: 2, threeStageTime: 1}
)");
  const Ref<SceneObject> eye = stage->At("Head/Eye");
  const auto show = stage->ComponentAt<Tarsk::CameraAnimationMode1>("Show");
  // The show starts out inactive, so its camera and its way home can be set before it first runs.
  show->showCamera = eye->GetComponent<Camera>();
  show->endPos = eye->parent();
  // The second pass moves the animal, so positions kept from the first would show up as an error
  // of 50.
  for (const float depth : {40.0f, 90.0f}) {
    show->lookTarget->SetPosition({0, 10, depth});
    show->object()->SetActive(true);
    RunSeconds(2);
    // After 1 s of approach the camera is halfway through the 2 s stage. That is midway between
    // the point 5 in front of the animal and that point moved by endOffset: 2.5 to the side and
    // 2.5 in front.
    EXPECT_LT(Distance(eye->position(), {2.5f, 10, depth - 2.5f}), 0.3f);
    RunSeconds(2.5f);
    EXPECT_LT(Distance(eye->position(), {0, 10, 0}), 0.1f);
    // Switching off, with a frame to take effect, lets the next activation start the show afresh.
    show->object()->SetActive(false);
    RunFrames();
  }
}

}  // namespace
