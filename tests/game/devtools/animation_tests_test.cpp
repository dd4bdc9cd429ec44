/*
 * Tests the developer scenes for animation, ragdolls and clicks on an animal. The fixtures lay
 * tests/content over the game's content, load a scene and run frames so that its components have
 * started; tests then call the button methods or feed in mouse presses. Delayed effects show after
 * RunFrames or RunSeconds, and checks made before those see just what a call does at once. Errors
 * double as a record of what a ray hit.
 */
#include "game/devtools/animation_tests.h"

#include "engine/assets/content.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/creatures/animals/normal_behavior.h"
#include "support/engine_test.h"

namespace {

using devtools::AnimationTest;
using devtools::AnimatorControllerTest;
using devtools::Test02;
using devtools::TestRagdollCtrl;

class AnimationTestsTest : public EngineTest {
 protected:
  void SetUp() override {
    // The overlay must come before the load, as the scene is found through it.
    Content::AddOverlay("tests/content");
    ASSERT_TRUE(Scenes::LoadNow("AnimationTest"));
    RunFrames();
  }
  template <class T>
  static Ref<T> On(std::string_view name) {
    // Does not check the result of Find, so the name must exist in the loaded scene.
    return Scenes::Find(name)->GetComponent<T>();
  }
};

TEST_F(AnimationTestsTest, EachButtonPlaysItsClipsInTurnAndKeepsItsOwnPlace) {
  const auto test = On<AnimationTest>("Figure");
  ASSERT_EQ(test->anim_names, (std::vector<std::string>{"Stand", "Shamble", "Claw"}));
  ASSERT_EQ(test->bowanim_names.size(), 2u);
  // Three clips and four presses: the last one wraps round to the first. mIndex is then 1, the
  // clip that comes next.
  for (const char* clip : {"Stand", "Shamble", "Claw", "Stand"}) {
    test->PlayAnimation();
    EXPECT_TRUE(test->anim->IsPlaying(clip)) << clip;
  }
  EXPECT_EQ(test->anim->State("Stand").wrap, WrapMode::Loop);
  test->BowAnimation();
  EXPECT_TRUE(test->bow_anim->IsPlaying("Aim")) << "the bow keeps its own place";
  EXPECT_EQ(test->mIndex, 1);

  // Play All runs past the bow's two clips without it.
  for (int press = 0; press < 3; ++press) test->PlayAll();
  // The third press gives the figure its third clip, while the bow still plays Sway from the
  // second press. The index then wraps by the longer list.
  EXPECT_TRUE(test->anim->IsPlaying("Claw"));
  EXPECT_TRUE(test->bow_anim->IsPlaying("Sway"));
  EXPECT_EQ(test->mAllIndex, 0);
}

TEST_F(AnimationTestsTest, ButtonsWithNothingToPlayDoNothing) {
  // Both clip lists are empty here, so there is no valid index and the counters must stay at 0.
  const auto test = Spawn("{Animation: {}, AnimationTest: {}}")->GetComponent<AnimationTest>();
  RunFrames();
  test->PlayAnimation();
  test->BowAnimation();
  test->PlayAll();
  EXPECT_EQ(test->mIndex, 0);
  EXPECT_EQ(test->mAllIndex, 0);
}

TEST_F(AnimationTestsTest, TheDelayedButtonsWriteNoStateFirstAndTheirOwnAMomentLater) {
  const auto test = On<AnimatorControllerTest>("Deer");
  const Ref<Animator> animator = test->animator;
  test->Walk();
  EXPECT_EQ(animator->GetFloat("MoveSpeed"), 0.0001f);
  // Writes State 0 and MoveSpeed -1 at once, and leaves State 1 with ChildState 2 for a moment
  // later.
  test->Normal02();
  EXPECT_EQ(animator->GetInt("State"), 0);
  EXPECT_EQ(animator->GetFloat("MoveSpeed"), -1);
  // Writes State 5 at once but does not cancel the write still waiting from Normal02, which
  // overwrites it within the next 0.1 s.
  test->Attack01();
  EXPECT_EQ(animator->GetInt("State"), 5);
  RunSeconds(0.1f);
  EXPECT_EQ(animator->GetInt("State"), 1) << "the delayed write wins";
  EXPECT_EQ(animator->GetInt("ChildState"), 2);

  Spawn("AnimatorControllerTest: {}");
  RunFrames();
  // The component without an animator reports that none is set.
  ExpectError("没有设置animator");
}

TEST_F(AnimationTestsTest, TheBlocksFallOneByOneOrTogetherAndComeBack) {
  const auto blocks = On<TestRagdollCtrl>("Blocks");
  // Works as a switch: the first call lets the blocks go and sets start, the second holds them
  // again.
  blocks->SatrtRagdoll();
  EXPECT_TRUE(blocks->start);
  EXPECT_FALSE(blocks->father->kinematic);
  // Acts on the son alone: the father stays free and start stays set.
  blocks->SonRagdoll();
  EXPECT_TRUE(blocks->son->kinematic);
  EXPECT_FALSE(blocks->father->kinematic);
  EXPECT_TRUE(blocks->start);
  blocks->SatrtRagdoll();
  EXPECT_TRUE(blocks->father->kinematic);
  EXPECT_FALSE(blocks->son->useGravity);

  // Taken before the fall, since Reset must bring the block back to exactly this place.
  const Vec3 top = blocks->father->object()->position();
  blocks->FatherRagdoll();
  RunSeconds(1);
  EXPECT_LT(blocks->father->object()->position().y, top.y - 2);
  blocks->Reset();
  EXPECT_EQ(blocks->father->object()->position(), top);
  EXPECT_TRUE(blocks->father->kinematic);
}

TEST_F(AnimationTestsTest, EachHandFiresOnItsOwnLayerOverTheStandingBody) {
  const auto girl = On<devtools::testGirl>("Shooter");
  const Ref<Animator> animator = girl->mainAnim;
  // Layer 1 belongs to the left hand and layer 2 to the right. Asking for a state on the wrong one
  // is refused with false.
  EXPECT_FALSE(animator->Play("leftFire", 2)) << "a state plays only on its own layer";
  const Ref<SceneObject> arm = girl->object()->FindDescendant("ArmL");
  ASSERT_TRUE(arm);
  // The first volley starts after 0.3 s, and the left hand fires 0.1 s into it.
  RunSeconds(0.35f);
  // Read at about 0.35 s, after the volley has begun but before the left hand fires at 0.4 s, so
  // it is the pose of the base layer alone.
  const Quat standing = arm->localRotation();
  RunSeconds(0.1f);
  EXPECT_TRUE(animator->layerState(1).IsName("leftFire"));
  EXPECT_FALSE(animator->layerState(2).IsName("rightFire"));
  EXPECT_TRUE(animator->currentState().IsName("Stand")) << "the base layer goes on beneath";
  // The dot product of two unit quaternions is the cosine of half the angle between them, so below
  // 0.99 means a turn of more than about 16 degrees.
  EXPECT_LT(Dot(arm->localRotation(), standing), 0.99f) << "the layer raises the arm";
  RunSeconds(0.1f);
  // At about 0.55 s the right hand has joined in; 0.2 s later its clip has run out.
  EXPECT_TRUE(animator->layerState(2).IsName("rightFire"));
  RunSeconds(0.2f);
  EXPECT_FALSE(animator->layerState(2).IsName("rightFire")) << "a clip that plays once ends";
}

}  // namespace

namespace {

// Loads the deer's scene, with the main camera and the tools object that the tests look up by
// name.
class AnimalReactionTest : public EngineTest {
 protected:
  void SetUp() override {
    Content::AddOverlay("tests/content");
    ASSERT_TRUE(Scenes::LoadNow("AnimalReactionTest"));
    RunFrames();
  }
};

// A click on the deer's body, by screen position, the way the mouse gives it.
Vec2 OnScreen(const Ref<SceneObject>& bone) {
  // WorldToScreen also gives a depth, which a mouse position does not have, so xy drops it.
  return Camera::main()->WorldToScreen(bone->position()).xy();
}

TEST_F(AnimalReactionTest, ARayFindsTheFirstBodyPartOnItsObjectOrItsParent) {
  const Ref<Ragdoll> ragdoll = Scenes::Find("Deer")->GetComponent<Ragdoll>();
  const Ref<SceneObject> chest = ragdoll->bones()[1].object;
  const Ref<BodyPart> part =
      Test02::FindBodyColliderScript(Camera::main()->ScreenRay(OnScreen(chest)));
  // A hit is logged under the name of the object that carries the part, so the message tells which
  // bone the ray reached.
  ExpectError("mingzhong:" + chest->name());
  ASSERT_TRUE(part);
  EXPECT_EQ(part->ragdoll, ragdoll);
  EXPECT_EQ(part->bone, 1);

  // A shell round a part counts for it; a bare collider is named and passed over.
  const Ref<SceneObject> post = Spawn(R"({at: [30, 0, 0], BodyPart: {bone: 4},
      children: {Shell: {BoxCollider: {}}}})");
  Spawn("{at: [30, 0, -3], children: {Bare: {BoxCollider: {}}}}");
  // Lets the new colliders take their place in the physics scene before a ray is cast.
  RunFrames();
  // Starts at z -10 and runs forward, so it meets Bare at -3 before the shell at 0. Neither Bare
  // nor its parent has a part, which is logged, and the search goes on behind it. The shell's part
  // sits on its parent, post, whose name is logged.
  const Ref<BodyPart> shell = Test02::FindBodyColliderScript({{30, 0, -10}, Vec3::Forward()});
  ExpectError("Bare的父节点也没有BodyColliderScript组件");
  ExpectError("mingzhong:" + post->name());
  EXPECT_EQ(shell, post->GetComponent<BodyPart>());

  // Straight down beside everything else the ray meets just the ground, so the result is empty.
  EXPECT_FALSE(Test02::FindBodyColliderScript({{-30, 5, 0}, Vec3::Down()}));
  ExpectError("Meadow的父节点也没有BodyColliderScript组件");
}

TEST_F(AnimalReactionTest, AClickJoltsTheBoneAndBothButtonsAtOnceOnlyStopTheWalk) {
  const Ref<NormalBehavior> deer = Scenes::Find("Deer")->GetComponent<NormalBehavior>();
  const Ref<SceneObject> neck = deer->ragdollManagerGen->bones()[2].object;
  // A bone is moved by physics while its body is not kinematic; bone 0 stands for the whole
  // ragdoll.
  const auto physical = [&] { return !deer->ragdollManagerGen->bones()[0].body->kinematic; };
  ASSERT_FALSE(physical()) << "the bones hang on the animation from the start";

  // Sets the deer walking first, so that the stop checked below must come from the buttons.
  deer->navMeshAgent->stopped = false;
  Input::Press(OnScreen(neck));
  Input::PressSecondary(OnScreen(neck));
  RunFrames(2);
  ExpectError("mingzhong:");
  EXPECT_TRUE(deer->navMeshAgent->stopped);
  EXPECT_FALSE(deer->beginRagdollHit);
  EXPECT_FALSE(physical());
  // Both buttons are let go for two frames, so that the next press counts as a new one.
  Input::Release();
  Input::ReleaseSecondary();
  RunFrames(2);

  Input::Press(OnScreen(neck));
  RunFrames(2);
  // The jolt outlasts the press: the hit is still running after the button is up, and ends by
  // itself within 0.6 s.
  Input::Release();
  ExpectError("mingzhong:");
  EXPECT_TRUE(deer->beginRagdollHit);
  EXPECT_TRUE(physical());
  RunSeconds(0.6f);
  EXPECT_FALSE(deer->beginRagdollHit) << "it recovers by itself";
  EXPECT_FALSE(physical());
}

TEST_F(AnimalReactionTest, ResetHandsTheAnimalBackToItsAnimator) {
  const Ref<NormalBehavior> deer = Scenes::Find("Deer")->GetComponent<NormalBehavior>();
  const Ref<Test02> test = Scenes::Find("Tools")->GetComponent<Test02>();
  // Puts the deer into the state that Reset has to undo: bones under physics and the animator off.
  deer->OpenRigibody(true);
  deer->animatorController->animator->SetEnabled(false);
  test->ResetFunction();
  EXPECT_TRUE(deer->ragdollManagerGen->bones()[0].body->kinematic);
  EXPECT_TRUE(deer->animatorController->animator->enabled());
  EXPECT_EQ(deer->animatorController->aniState(), NormalAnimatorController::AniState::Normal);

  // With no hunt around it the animal still looks up.
  test->Alert();
  EXPECT_EQ(deer->animatorController->aniState(), NormalAnimatorController::AniState::Alert);
}

}  // namespace
