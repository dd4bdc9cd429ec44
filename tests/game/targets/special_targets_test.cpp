/*
 * Plays short scenes with targets that act on others or on their own: bottles, a drum, bombs,
 * bees, a companion, a dummy and a clown. Each test adds rows, builds them with Load, usually
 * shoots by row ID, and lets time run before it looks at life, model nodes or the Animator's
 * state. The waits are part of what is checked, so a new clip length or delay can move a check to
 * the wrong side of an event.
 */
#include "engine/anim/animator.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/targets/special/hostage.h"
#include "game/targets/special/obstacles.h"
#include "game/targets/special/time_bomb.h"
#include "target_test.h"

namespace {

class SpecialTargetsTest : public TargetTest {
 protected:
  // The Animator is used without a null check, so ask only about targets whose model has one below
  // its root.
  bool InState(int id, std::string_view state) const {
    return Target(id)->m_trans->ComponentInChildren<Animator>()->currentState().IsName(state);
  }
};

TEST_F(SpecialTargetsTest, AShotBottleDropsTheOthersAndTheLandingKillsEvenASturdyOne) {
  Add(1, "HangingBottle");
  // With 5000 lives and a single shot of 10 in the test, this bottle can only die by its landing.
  Add(2, "HangingBottle", 5000);
  Load();

  Shoot(1, 10);
  // No time has run since the shot, so the second bottle may be falling by now but must not be
  // dead yet.
  EXPECT_FALSE(Target(2)->IsDead);
  RunSeconds(1.5f);
  EXPECT_TRUE(manager->checkRoundTarget(0));
  EXPECT_FALSE(Node(2, "Parts outer")->activeSelf());
}

TEST_F(SpecialTargetsTest, ADrumWeakensTheRoundAndFellsCrates) {
  Add(1, "OilDrum").fakeTarget = 1;
  Add(2, "Board", 900);
  Add(3, "CrateStack").fakeTarget = 1;
  Add(4, "Clown", 900).fakeTarget = 1;
  Load();

  Shoot(1, 10);
  RunSeconds(3);
  // Weakened means left with one life, not killed: the board goes from 900 to 1, while the clown,
  // a fake target with the same 900, keeps them all.
  EXPECT_EQ(Target(2)->Life(), 1);
  EXPECT_FALSE(Target(2)->IsDead);
  EXPECT_LT(Node(3, "Left")->position().y, 2);
  EXPECT_EQ(Target(4)->Life(), 900);
}

TEST_F(SpecialTargetsTest, ABombCountsDownUnlessPausedOrShot) {
  // The display shows seconds and hundredths, so 1.5 reads 01:50, and a time below zero reads
  // 00:00.
  for (const auto& [seconds, shown] :
       {std::pair{1.5f, "01:50"}, {0.25f, "00:25"}, {-0.3f, "00:00"}}) {
    EXPECT_EQ(TimeBombTarget::FormatTime(seconds), shown);
  }
  Add(1, "TimeBomb");
  Add(2, "TimeBomb");
  Load();
  const Ref<Text> display = Node(2, "Time")->GetComponent<Text>();

  RunSeconds(10.5f);
  Shoot(2, 10);
  // The second argument is 0 to pause and 1 to go on. The 20 seconds that follow are longer than
  // the whole countdown, so bomb 1 stays intact only if the pause holds its clock.
  manager->OnPauseOrStart(0, 0);
  RunSeconds(20);
  EXPECT_TRUE(Node(1, "Parts outer")->activeSelf());
  // Bomb 2 was shot after 10.5 seconds, and its display must still stand between one and two
  // seconds.
  EXPECT_TRUE(display->text().starts_with("01:")) << display->text();

  manager->OnPauseOrStart(0, 1);
  // With the 10.5 seconds before the pause this makes 12.1 seconds of countdown, by which the
  // unshot bomb has burst.
  RunSeconds(1.6f);
  EXPECT_FALSE(Node(1, "Parts outer")->activeSelf());
  RunSeconds(2.6f);
  EXPECT_TRUE(manager->GetRoundTargets(0).empty());
}

TEST_F(SpecialTargetsTest, BeesKillTheTwoNearestAnimals) {
  Add(1, "Hive").fakeTarget = 1;
  // Rows stand at ten times their ID, so the hive is at 10 and the deer at 20, 30 and 40. Adding 4
  // first shows that distance decides and not the order of the rows: 2 and 3 die, 4 is left.
  for (const int id : {4, 2, 3}) Add(id, "deer", 100);
  Load();

  Shoot(1, 10);
  RunSeconds(12);
  EXPECT_EQ(IdsOf(manager->foundRealTarget(0)), std::vector{4});
  EXPECT_TRUE(Target(2)->HoneyAttackDead);
  // The hive's model is gone by now.
  manager->showRoundTarget(0);
}

TEST_F(SpecialTargetsTest, EachStingTakesAFifthOfMaximumLifeRoundedDown) {
  Add(1, "Hive").fakeTarget = 1;
  Add(2, "deer", 7);
  Add(3, "deer", 4);
  Load();

  Shoot(1, 10);
  RunSeconds(12);
  // Five stings of 1 leave 2; stings of 0 leave the small one whole, and both only flee.
  for (const auto& [id, left] : {std::pair{2, 2}, {3, 4}}) {
    EXPECT_FALSE(Target(id)->IsDead) << id;
    EXPECT_FALSE(Target(id)->HoneyAttackDead) << id;
    EXPECT_EQ(Target(id)->Life(), left) << id;
  }
}

TEST_F(SpecialTargetsTest, BeesLeaveTheCompanionHerLastLifeAndNoCheer) {
  Add(1, "HostageHive").fakeTarget = 1;
  // Five stings of a fifth, 60 each, would use up all 300 lives, yet she must end with 1.
  Add(2, "Woman_Warrior#ranger#1", 300);
  Load();

  Shoot(1, 10);
  RunSeconds(2.5f);
  EXPECT_TRUE(InState(2, "beeAction"));
  RunSeconds(5);
  EXPECT_EQ(Target(2)->Life(), 1);
  // After the bees the cheer is refused, so half a second later she is still in her base state.
  Target(2)->aniPlayer->CongratulateAction();
  RunSeconds(0.5f);
  EXPECT_TRUE(InState(2, "baseAction"));
}

TEST_F(SpecialTargetsTest, TheCompanionCheersIsShieldedAndDropsHerFruitWhenSheFalls) {
  auto& row = Add(1, "Woman_Warrior#ranger#1", 20);
  row.Child = "2";
  row.cNode = "Crown";
  // Puts the fruit above the companion, who stands at 10,0,50. By its ID alone it would stand at
  // 20,0,50.
  Define(2, "Apple").Position = "10,5.6,50";
  Load();
  const Ref<Renderer> skin = Target(1)->m_trans->GetComponent<Renderer>();

  Target(1)->aniPlayer->CongratulateHighAction();
  RunSeconds(0.5f);
  // Asked for while the high cheer is still playing, the clap must not replace it.
  Target(1)->aniPlayer->CongratulateClapAction();
  RunSeconds(0.5f);
  EXPECT_TRUE(InState(1, "highAction"));
  RunSeconds(2);
  EXPECT_FALSE(Node(1, "Popper")->activeSelf());

  Shoot(1, 10);
  RunSeconds(0.5f);
  // The second material is the shield. It has to be gone again before the next shot, the one that
  // takes the last 10 of her 20 lives.
  EXPECT_EQ(skin->sharedMaterials().size(), 2);
  RunSeconds(2);
  EXPECT_EQ(skin->sharedMaterials().size(), 1);
  EXPECT_TRUE(InState(1, "baseAction"));

  Shoot(1, 10);
  RunSeconds(3);
  EXPECT_LT(Node(1, "Head")->position().y, 2);
  EXPECT_LT(Node(2, "Body")->position().y, 3);
}

TEST_F(SpecialTargetsTest, APacingCompanionTurnsBackAndDoesNotReact) {
  Add(1, "Woman_Warrior#ranger_walk#2", 300);
  Load();
  // Shot before she has walked far, so a reaction would spoil the positions checked at three and
  // six seconds.
  Shoot(1, 10);
  RunSeconds(3);
  EXPECT_NEAR(Node(1, "Hips")->localPosition().x, 4, 0.3f);
  RunSeconds(3);
  EXPECT_NEAR(Node(1, "Hips")->localPosition().x, -4, 0.3f);
}

TEST_F(SpecialTargetsTest, TheDummyShedsEachLimbOnce) {
  Add(1, "Dummy", 900);
  Load();
  // A shed limb becomes a root object of the scene, so counting roots by the start of their name
  // counts the loose limbs.
  const auto loose = [](std::string_view name) {
    return std::ranges::count_if(Scenes::roots(),
                                 [&](auto& o) { return o->name().starts_with(name); });
  };

  Shoot(1, 1, "Gun");
  // The hand is already off, so this hit adds the arm but no second hand.
  Shoot(1, 1, "RightArm");
  EXPECT_EQ(loose("DummyHand"), 1);
  EXPECT_EQ(loose("DummyArm"), 1);
  EXPECT_TRUE(Node(1, "LeftHand")->activeInHierarchy());
  RunSeconds(3.1f);
  EXPECT_EQ(loose("DummyArm"), 0);
}

TEST_F(SpecialTargetsTest, OnlyItsButtonOpensTheClownWhoJumpsAndRetires) {
  Add(1, "Clown", 900);
  Load();
  Shoot(1, 1, "Jack");
  RunSeconds(0.5f);
  EXPECT_TRUE(InState(1, "closed"));

  Shoot(1, 1, "Button");
  RunSeconds(0.7f);
  EXPECT_GT(Node(1, "Box")->position().y, 1);
  // The swing is still on 9.7 seconds after the press and over at 10.7.
  RunSeconds(9);
  EXPECT_TRUE(InState(1, "swing"));
  RunSeconds(1);
  EXPECT_TRUE(InState(1, "closed"));
}

TEST_F(SpecialTargetsTest, FruitBurstsAtAnyHitButThePigOnlyAtItsDeath) {
  // A pig without inner parts. Killed by the same shot as the RollDroid, it keeps its outer parts
  // in view.
  WriteContent("templates/Prefabs/Targets/SolidPig.yaml",
               "{extends: Prefabs/Targets/RollDroid, children: {Body/Parts inner: remove}}");
  Add(1, "Melon");
  Add(2, "RollDroid");
  Add(3, "SolidPig");
  Load();

  // One damage out of 10 lives: the melon bursts although it has life left, the RollDroid stays
  // whole.
  for (const int id : {1, 2}) Shoot(id, 1);
  RunSeconds(1);
  EXPECT_GT(Node(1, "Piece1")->position().z, 53);
  EXPECT_TRUE(Node(2, "Parts outer")->activeSelf());
  for (const int id : {2, 3}) Shoot(id, 10);
  EXPECT_FALSE(Node(2, "Parts outer")->activeSelf());
  EXPECT_TRUE(Node(3, "Parts outer")->activeSelf());
}

TEST_F(SpecialTargetsTest, TheCueOfTheCompanionEndsOnceHerHeartHasFlown) {
  // A lambda without captures can count in a static. It is set to 0 by hand because a static keeps
  // its value if the test runs again in the same process.
  static int closed;
  closed = 0;
  Add(1, "Woman_Warrior");
  Load();
  const auto cue = Spawn("extends: UnPack/ObstacleCue")->GetComponent<ObstacleInfo>();
  cue->ShowObstacleCue("anything", Target(1)->targetCtrl, [] { ++closed; });
  RunSeconds(1);

  cue->object()->ComponentAt<Button>("Card/Close")->onClick();
  RunSeconds(1);
  // The callback must wait for the heart's flight: not yet called one second after the press,
  // called once by the end of the next.
  EXPECT_EQ(closed, 0);
  RunSeconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(cue);
}

}  // namespace
