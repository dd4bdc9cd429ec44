
/*
 * Lets animals walk, graze, flee, charge, fall and die on a simulated terrain, alone or in a herd
 * led by a boss. A test adds animals from table rows, often with changed weights that force one
 * behavior, then shoots or alerts them and watches position, animation state and life as time
 * passes. Most waits carry a time limit, so an animal that gets stuck fails its test instead of
 * hanging it.
 */
#include "creature_test.h"
#include "engine/art/landscape/terrain.h"
#include "engine/physics/physics.h"
#include "game/creatures/animals/herd.h"
#include "game/creatures/buffs/buff_manager.h"
#include "game/data/attributes/attribute_data.h"
#include "support/listening_referee.h"

namespace {

using AnimalTest = CreatureTest;
using FollowState = AnimalFollowerController::FollowState;

constexpr char kAlarm[] = "Loud_Beepy_Alarm";

float HeightOf(const Ref<SceneObject>& object) {
  // Measured from the ground directly below the object, so the value is negative once a body has
  // sunk into the terrain.
  return object->position().y - Terrain::Snap(object->position()).y;
}

TEST_F(AnimalTest, ItWalksItsRouteGrazesAndStandsAlertForAWhile) {
  const auto deer = Add(RowOf("deer"));
  ASSERT_TRUE(Reaches(deer, {10, 0, 62}, 9));
  RunSeconds(1);
  EXPECT_EQ(Driver(deer).aniState(), AniState::Normal);
  ASSERT_TRUE(Within(5, [&] { return Distance(deer->getWorldPos(), {10, 0, 62}) > 3; }));

  deer->normalBehavior->Alert();
  const Vec3 startled = deer->getWorldPos();
  RunSeconds(2.8f);
  EXPECT_TRUE(Driver(deer).animator->currentState().IsName("Alert"));
  // The comparison is exact: during the alert the animal may not creep forward at all.
  EXPECT_EQ(deer->getWorldPos(), startled);
  EXPECT_TRUE(Reaches(deer, {0, 0, 78}, 8));
}

TEST_F(AnimalTest, APauseHoldsItAndItGoesOnAfterwards) {
  const auto deer = Add(RowOf("deer"));
  RunSeconds(3);
  deer->Pause();
  // Pausing twice and playing once must be enough to go on, so pauses do not add up.
  deer->Pause();
  const Vec3 held = deer->getWorldPos();
  RunSeconds(5);
  EXPECT_EQ(deer->getWorldPos(), held);
  deer->Play();
  EXPECT_EQ(Driver(deer).animator->speed, 1);
  EXPECT_TRUE(Reaches(deer, {10, 0, 62}, 6));
}

TEST_F(AnimalTest, WoundedItFleesOverTheEscapePointsAndComesBack) {
  const auto deer = Add(RowOf("deer"));
  RunFrames(2);
  Shoot(deer, 1);
  EXPECT_TRUE(Reaches(deer, {44, 0, 84}, 6));
  EXPECT_TRUE(Reaches(deer, {-44, 0, 84}, 9));
  EXPECT_TRUE(Reaches(deer, {10, 0, 62}, 25));
  EXPECT_EQ(Driver(deer).behaviorType(), BehaviorType::Normal);
}

TEST_F(AnimalTest, OneThatDoesNotComeBackIsMissedByName) {
  const Owned<ListeningReferee> battle = MakeOwned<ListeningReferee>();
  // The manager is replaced so that its messages go to the listening referee, and this has to
  // happen before the deer is added.
  manager = MakeOwned<TargetManager>(battle.ref());
  pellam::TargetDataDefine row = RowOf("deer");
  // With no weight on returning, the wounded deer has to leave for good. It then counts as dead
  // although the shot did only 1 damage.
  row.ReturnWeight = 0;
  const auto deer = Add(row);
  RunFrames(2);
  Shoot(deer, 1);
  ASSERT_TRUE(Within(7, [&] { return deer->IsDead; }));
  EXPECT_EQ(battle->tips, std::vector<std::string>{"Deer is missing"});
}

TEST_F(AnimalTest, ThinDataLeavesItWalkingOrStanding) {
  SetEscapePoints({});
  pellam::TargetDataDefine fearless = RowOf("boar");
  fearless.EscapeWeight = 0;
  // No route has the number 404, so this hare has nowhere to walk and has to stay standing in its
  // normal state.
  const auto lost = Add(RowOf("hare"), 404);
  for (const auto& row : {RowOf("deer"), fearless}) {
    const auto animal = Add(row);
    RunFrames(2);
    Shoot(animal, 1);
    EXPECT_TRUE(Reaches(animal, {10, 0, 62}, 14)) << row.ResourceName;
    animal->DestroyTarget(false);
  }
  EXPECT_EQ(Driver(lost).aniState(), AniState::Normal);
  EXPECT_TRUE(Contains(Join(TakeErrors(), ";"), "no escape points"));
}

TEST_F(AnimalTest, EverySpeciesFallsOnItsSideComesToRestAndSinks) {
  for (const char* species : {"hare", "deer", "boar", "bison", "boss_mammoth"}) {
    for (const bool running : {false, true}) {
      SCOPED_TRACE(Format("{0}, running {1}", species, running));
      const auto animal = Add(RowOf(species));
      RunSeconds(2);
      // A light wound sets the animal running, so the deadly shot below hits it in motion.
      if (running) Shoot(animal, 1);
      RunSeconds(1.6f);
      const auto chest = animal->FindNode("Chest");
      // The standing height is taken just before the deadly shot, and later limits are fractions
      // of it. The same checks can then serve a hare and a mammoth.
      const float standing = HeightOf(chest);
      Shoot(animal, 100);
      RunSeconds(4);
      const Vec3 resting = chest->position();
      RunSeconds(0.9f);
      // From 4 to 4.9 seconds after the shot the body has to lie still, above the ground but lower
      // than 70 percent of its standing height. By 6.9 seconds it has sunk, and shortly after that
      // the model is switched off.
      EXPECT_LT(Distance(chest->position(), resting), standing * 0.1f);
      EXPECT_GT(HeightOf(chest), 0);
      EXPECT_LT(HeightOf(chest), standing * 0.7f);
      RunSeconds(2);
      EXPECT_LT(HeightOf(chest), -0.5f);
      EXPECT_TRUE(Within(0.3f, [&] { return !animal->m_trans->activeSelf(); }));
    }
  }
}

// A boss runs from an alarm only while it outlives twice the weapon's power, however strong that
// is.
TEST_F(AnimalTest, ABossStaysForAWeaponFarStrongerThanItsLife) {
  pellam::TargetDataDefine row = RowOf("boar");
  // With no weight on escaping, a flight in this test comes from the alarm and not from a random
  // choice.
  row.EscapeWeight = 0;
  const auto boss = Add(row);
  RunFrames(2);
  auto& weapons = pellam::WeaponAttributeData::instance();
  // Twice INT_MAX does not fit in an int. If it wrapped to -2, the boss would seem to outlive the
  // weapon and would run. The power of 0 has to come second, because it sets the boss fleeing and
  // would spoil the other check.
  for (const int power : {INT_MAX, 0}) {
    weapons.SetWeaponAttributeValue(weapons.CurrentUseWeaponID(), pellam::AttributeType::kPower,
                                    power);
    boss->normalBehavior->BossAlertAction();
    EXPECT_EQ(Driver(boss).behaviorType() == BehaviorType::Escape, power == 0) << power;
  }
}

TEST_F(AnimalTest, OnlyOneChargesAndItsDeathEndsTheAlarmEvenWithoutARagdoll) {
  pellam::TargetDataDefine row = RowOf("boar");
  row.AttackWeight = 1;
  row.EscapeWeight = 0;
  const auto first = Add(row);
  const auto second = Add(row);
  // Without a ragdoll the death has to take another path, which must still silence the alarm and
  // remove the body.
  first->normalBehavior->ragdollManagerGen = nullptr;
  RunFrames(2);
  Driver(first).RandomBehaviorState();
  Driver(second).RandomBehaviorState();
  EXPECT_EQ(Driver(first).behaviorType(), BehaviorType::Attack);
  // The weights alone would make the second boar charge as well. It flees because the first, which
  // chose before it, is already attacking.
  EXPECT_EQ(Driver(second).behaviorType(), BehaviorType::Escape);
  EXPECT_TRUE(Within(0.2f, [] { return Sounds(kAlarm); }));

  Shoot(first, 100);
  EXPECT_TRUE(Within(0.2f, [] { return !Sounds(kAlarm); }));
  EXPECT_TRUE(Within(5, [&] { return !first->m_trans->activeSelf(); }));
}

TEST_F(AnimalTest, ADeathDuringAFlinchNeitherFreezesTheBodyNorMakesItCharge) {
  pellam::TargetDataDefine row = RowOf("deer");
  row.AttackWeight = 1;
  row.EscapeWeight = 0;
  const auto deer = Add(row);
  RunFrames(2);
  Shoot(deer, 1);
  // The second shot has to land while the flinch from the first is still playing. The weights
  // allow a charge but no flight, so a behavior chosen after the flinch would show up as an
  // attack.
  RunSeconds(0.4f);
  Shoot(deer, 100);
  RunSeconds(3);
  EXPECT_LT(HeightOf(deer->FindNode("Chest")), 1.5f);
  EXPECT_EQ(Driver(deer).behaviorType(), BehaviorType::Normal);
}

TEST_F(AnimalTest, ALyingAnimalDiesWithItsLegsLockedWhateverItsProfileNames) {
  TestTables().AnimalProfile.Put({.ID = 1, .leftKnee = "L", .leftElbow = "Elbow"});
  pellam::TargetDataDefine row = RowOf("deer");
  row.LegFrontIndex = {120, 150};
  row.LegBackIndex = {-7, 7};
  // The missing route keeps the deer in place, so it can be brought into the lying pose before the
  // shot.
  const auto deer = Add(row, 404);
  RunSeconds(1.5f);
  Driver(deer).animator->Play("StartBehavior");
  ASSERT_TRUE(Within(3, [&] { return Driver(deer).animator->currentState().IsName("Behavior"); }));
  Shoot(deer, 100);
  const auto& bones = deer->normalBehavior->ragdollManagerGen->bones();
  // Bones are counted by their exact bend range. The two ranges set in the row differ, so each
  // count tells which of them a bone was given.
  const auto limited = [&](Vec2 bend) {
    return std::ranges::count(bones, bend, &Ragdoll::Bone::bend);
  };
  EXPECT_EQ(limited({-7, 7}), 2);
  EXPECT_EQ(limited({120, 150}), 1);
}

TEST_F(AnimalTest, PoisonStacksTicksAndEndsWithItsVictim) {
  TestTables().LevelItem.Put({.ID = 1,
                              .damageCount = 3,
                              .damageInterval = 1.5f,
                              .damagePercent = 20,
                              .effectName = "Poison",
                              .effectAttach = "Chest"});
  const auto deer = Add(RowOf("deer"));
  BuffManager& buffs = *deer->BuffMgr;
  EXPECT_FALSE(buffs.AddBuff(404, 50));
  EXPECT_TRUE(Contains(Join(TakeErrors(), ";"), "buffID is not exist :404"));

  ASSERT_TRUE(buffs.AddBuff(1, 50));
  EXPECT_TRUE(deer->FindNode("Chest")->Find("Poison(Clone)"));
  RunSeconds(1.4f);
  EXPECT_EQ(deer->Life(), 100);
  // Ticks are due at 1.5, 3 and 4.5 seconds. Nothing has happened at 1.4, and by 4.8 the three
  // ticks have taken 33 life in total and the buff is gone.
  RunSeconds(3.4f);
  EXPECT_EQ(deer->Life(), 67);
  EXPECT_FALSE(buffs.HasBuffByType(BuffManager::BuffType::Poison));

  buffs.AddBuff(1, 200);
  // One dose takes about 20 percent of 200, or 40, per tick, which 67 life would survive. The deer
  // dies on the first tick because the two doses add up.
  buffs.AddBuff(1, 200);
  RunSeconds(1.6f);
  EXPECT_TRUE(deer->IsDead);
  EXPECT_FALSE(buffs.HasBuffByType(BuffManager::BuffType::Poison));
}

TEST_F(AnimalTest, TimedBuffsTakeBackWhatTheyGaveAndDoNotStack) {
  const auto deer = Add(RowOf("deer"));
  deer->monster.SetMoveSpeed(10);
  deer->SetLife(10);
  const BuffManager::BuffData haste{.during = 1, .damagePercent = 50};
  EXPECT_TRUE(deer->BuffMgr->AddBuff(haste, 0));
  EXPECT_FALSE(deer->BuffMgr->AddBuff(haste, 0));
  deer->BuffMgr->AddBuff({.buffType = BuffManager::BuffType::Cure,
                          .firstDamage = 1.5f,
                          .damageCount = 2,
                          .damagePercent = 7},
                         0);
  EXPECT_EQ(deer->monster.MoveSpeed(), 15);
  RunSeconds(1.1f);
  // The buff has to return the 5 it gave. Taking 50 percent off the raised speed of 15 would leave
  // 7.5 instead of 10. The healing, in contrast, is kept.
  EXPECT_EQ(deer->monster.MoveSpeed(), 10);
  EXPECT_EQ(deer->Life(), 26);
}

using HerdTest = CreatureTest;

TEST_F(HerdTest, TheBossWaitsForItsRecruitsAndThenAllWalkOn) {
  const auto boss = AddHerd(3, 1);
  RunFrames(2);
  EXPECT_EQ(boss->leader->childList.size(), 3u);
  // The boss holds its position until the recruits have gathered, and then it walks the same route
  // as a lone animal.
  EXPECT_TRUE(boss->leader->bossWait);
  EXPECT_TRUE(Reaches(boss, {10, 0, 62}, 20));
  for (const auto& child : boss->leader->childList) {
    EXPECT_EQ(child->state, FollowState::Follow);
    EXPECT_LT(Distance(child->object()->position(), boss->getWorldPos() + child->offset), 12);
  }
}

TEST_F(HerdTest, ItSetsOffWithMoreFollowersThanItWantsOrHasPlacesForAndWithFewer) {
  // A herd of 8 is tried against a wish for 2 and for 20. Waiting for an exact match would leave
  // the boss standing in both cases.
  for (const int wanted : {2, 20}) {
    const auto boss = AddHerd(8);
    manager->followNum = wanted;
    EXPECT_TRUE(Within(1, [&] { return !boss->leader->bossWait; })) << wanted;
    for (const auto& target : manager->GetAllTargets()) target->DestroyTarget(false);
  }
}

TEST_F(HerdTest, OneFollowerAtATimeRunsIntoTheLineOfFireAndReturns) {
  const auto boss = AddHerd(2);
  RunSeconds(2);
  // The point is fixed from where the boss stands now and does not move along with it.
  const Vec3 line = boss->getWorldPos() + Vec3(0, 4, -20);
  const auto shields = [&] {
    return std::ranges::count_if(boss->leader->childList, [](const auto& child) {
      return child->state == FollowState::OcclusionBullet_near;
    });
  };
  boss->leader->CallFollowOcclusionBullet(line);
  // The second call names a point 30 units to the side while one follower is already on its way,
  // and it must not send another.
  boss->leader->CallFollowOcclusionBullet(line + Vec3(30, 0, 0));
  EXPECT_EQ(shields(), 1);
  EXPECT_TRUE(Within(6, [&] { return !Physics::OverlapSphere(line.WithY(2), 1).empty(); }));
  EXPECT_TRUE(Within(25, [&] { return !boss->leader->IsOcclusionBullet; }));
}

TEST_F(HerdTest, InTenMinutesNoneSticksSlidesFloatsOrStrays) {
  AddHerd(6);
  // The list is taken before the three loners are added, and they are then appended by hand.
  std::vector<Ref<TargetObject>> animals = manager->GetAllTargets();
  for (const char* species : {"deer", "fox", "bison"}) animals.push_back(Add(RowOf(species)));
  RunSeconds(2);
  for (int stretch = 0; stretch < 20; ++stretch) {
    // Distances start again at zero for each of the 20 stretches of 30 seconds. An animal that
    // gets stuck late therefore fails its own stretch, whatever it walked before.
    std::vector<float> walked(animals.size());
    for (int frame = 0; frame < 30 * Time::kFramesPerSecond; ++frame) {
      std::vector<Vec3> before;
      for (const auto& animal : animals) before.push_back(animal->getWorldPos());
      RunFrames();
      for (size_t i = 0; i < animals.size(); ++i) {
        const Ref<SceneObject>& model = animals[i]->m_trans;
        const Vec3 step = model->position() - before[i];
        walked[i] += step.length();
        ASSERT_NEAR(HeightOf(model), 0, 0.01f);
        ASSERT_LT(Distance(model->position(), {0, 0, 68}), 40);
        // The direction of a tiny step is mostly rounding noise, so the heading is compared with
        // the movement only for steps longer than 0.01.
        if (step.length() > 0.01f) ASSERT_LT(Angle(step.xz(), model->forward().xz()), 10);
      }
    }
    EXPECT_GT(std::ranges::min(walked), 15) << "after " << stretch * 30 << " s";
  }
}

}  // namespace
