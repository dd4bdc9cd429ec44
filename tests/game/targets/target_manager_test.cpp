/*
 * Checks how the rows of a level become rounds of targets, and how rounds are finished, refilled
 * and given a boss. Most tests set the level's fields, call Load and compare the row IDs of a
 * round, in order, with the expected list. In roundTargetIds a | parts the rounds and an & the
 * targets within one. The tests of routes and of weighted draws call RouteDealer and LevelRoster
 * directly and build no targets.
 */
#include <set>

#include "game/data/profile/player.h"
#include "target_test.h"

namespace {

using Ids = std::vector<int>;
using TargetManagerTest = TargetTest;

TEST_F(TargetManagerTest, SortsTargetsIntoRoundsAndScalesTheirLife) {
  // The empty place between the two bars is a round of its own, so 3 lands in round 2. Row 4 is
  // not named and joins round 0.
  level.roundTargetIds = "1&2||3";
  level.hpCoefficient = 1.5f;
  for (const int id : {1, 2, 3, 4}) Add(id, "Bottle", 7);
  Load();

  EXPECT_EQ(IdsOf(manager->GetRoundTargets(0)), (Ids{1, 2, 4}));
  EXPECT_EQ(IdsOf(manager->GetRoundTargets(2)), Ids{3});
  EXPECT_TRUE(manager->checkRoundTarget(1));
  // 7 times 1.5 is 10.5, which ends as 10 whole lives.
  EXPECT_EQ(Target(1)->MaxLife, 10);
  EXPECT_TRUE(Target(1)->m_trans->activeSelf());
  EXPECT_FALSE(Target(3)->m_trans->activeSelf());
}

TEST_F(TargetManagerTest, BadRowsAreReportedAndTheRestIsBuilt) {
  // Holds two faults: x is no number, and 2 is named twice but must be built once.
  level.roundTargetIds = "x&2&2";
  Add(1, "NoSuchModel");
  level.assignBeast.push_back(99);
  Add(2, "Bottle").DieRule = 7;
  auto& endless = Add(3, "Bottle");
  endless.DieRule = DieRules::kHandOver;
  // A chain that leads to its own row would never end. The fault is reported, and the target is
  // still built at its usual place.
  endless.ReID = 3;
  Add(4, "Bottle").Child = "4";
  Load();

  for (const char* fault : {"\"x\"", "\"2\" is repeated", "NoSuchModel", "ID: 99", "DieRule 7",
                            "3 leads back", "4 leads back"}) {
    ExpectError(fault);
  }
  EXPECT_EQ(IdsOf(manager->GetRoundTargets(0)), (Ids{2, 3, 4}));
  EXPECT_EQ(Target(3)->getWorldPos(), Vec3(30, 0, 50));
}

TEST_F(TargetManagerTest, ChildrenRideOnTheirNodes) {
  auto& carrier = Add(1, "Woman_Warrior#ranger#1");
  // Entries are parted by # and none is passed over. Only the first child has a node named in
  // cNode, so row 3 gets a FatherObj but no parent in the scene.
  carrier.Child = "2#none#3";
  carrier.cNode = "Crown";
  Define(2, "Apple");
  Define(3, "Apple");
  Load();

  EXPECT_EQ(Target(2)->m_trans->parent()->name(), "Crown");
  EXPECT_FALSE(Target(3)->m_trans->parent());
  EXPECT_EQ(Target(3)->FatherObj, Target(1));
}

TEST_F(TargetManagerTest, OnlyScoringTargetsHoldARoundOpen) {
  Add(1, "Bottle");
  Add(2, "Bottle").fakeTarget = 1;
  // Not marked as fake, yet it doesn't hold the round open: at the end the drum is unshot and the
  // round counts as done.
  Add(3, "OilDrum");
  auto& returning = Add(4, "Bottle");
  returning.DieRule = DieRules::kRemove;
  returning.ReID = 9;
  Load();

  Shoot(1, 10);
  Shoot(4, 10);
  // Row 1 is dead, so it is row 4 that holds the round: though shot, it counts until
  // showRoundTarget takes it out of the list.
  EXPECT_FALSE(manager->checkRoundTarget(0));
  manager->showRoundTarget(0);
  EXPECT_TRUE(manager->checkRoundTarget(0));
  EXPECT_EQ(IdsOf(manager->GetRoundTargets(0)), (Ids{1, 2, 3}));
}

TEST_F(TargetManagerTest, SurvivorsAreCarriedIntoALaterRound) {
  level.roundTargetIds = "1&2|3|4";
  for (const int id : {1, 2, 3, 4}) Add(id, "Bottle");
  Load();
  Shoot(2, 10);

  // A round that doesn't exist is reported and moves nothing, as the lists checked below show.
  manager->ResetRoundTargets(5);
  ExpectError("ResetRoundTargets round not find:5");
  manager->ResetRoundTargets(2);
  EXPECT_EQ(IdsOf(manager->GetRoundTargets(0)), Ids{2});
  EXPECT_EQ(IdsOf(manager->GetRoundTargets(1)), Ids{});
  // The round's own target comes first, then the survivors of the earlier rounds in their order.
  // Bottle 2 is dead and stays behind in round 0.
  EXPECT_EQ(IdsOf(manager->GetRoundTargets(2)), (Ids{4, 1, 3}));
}

TEST_F(TargetManagerTest, ABossBringsOnlyTheFollowersThatTheLevelLacks) {
  level.bossBeast = 9;
  level.bossBeastRate = 100;
  Add(1, "boar");
  auto& boss = Define(9, "boss_boar");
  boss.TargetType = 1;
  boss.BossFollowID = {1};
  // The level already has one boar, so two more are built to make three, and only those two count
  // as the boss's followers.
  boss.BossFollowNum = {3};
  for (const auto& row : rows) TestTables().TargetData.Put(row);
  TestTables().Level.Put(level);
  manager->load(level.ID, {}, ShadowType::PLANNAR);

  EXPECT_EQ(IdsOf(manager->GetRoundTargets(0)), (Ids{1, 1, 1, 9}));
  EXPECT_EQ(manager->FindBossFollowTargets().size(), 2);
  EXPECT_EQ(manager->FindBossTarget(), TargetObject::bossTarget);
}

TEST_F(TargetManagerTest, RoutesGoByTypeThenByWhatIsFree) {
  TestTables().Route.Put({.ID = 1, .type = 2});
  TestTables().Route.Put({.ID = 2, .type = 5});
  TestTables().Route.Put({.ID = 3, .type = 2});
  const pellam::TargetDataDefine walker{.RouteType = 2};

  RouteDealer routes({1, 2, 3, 77});
  EXPECT_EQ(routes.Deal({.FindPath = 0}), -1);
  // Either route of type 2 may come first, so the pair is compared as a set.
  EXPECT_EQ((std::set{routes.Deal(walker), routes.Deal(walker)}), (std::set{1, 3}));
  // Both routes of type 2 are taken, so the free one of type 5 is dealt. Once none is free,
  // dealing starts again with the wanted type. ID 77 has no row and never turns up.
  EXPECT_EQ(routes.Deal(walker), 2);
  EXPECT_EQ(routes.Deal(walker), 1);
  EXPECT_EQ(RouteDealer({}).Deal(walker), -1);
}

TEST_F(TargetManagerTest, DrawsByWeightAndLeavesOutACollectedKey) {
  const Ids drawn = LevelRoster::GetRandomArray({1, 2, 3}, {3, 0, 1}, 2000);
  // Weight 3 of 4 gives 1500 of 2000. Independent draws would have a standard deviation of about
  // 19, so 80 leaves little room for a chance failure.
  EXPECT_NEAR(std::ranges::count(drawn, 1), 1500, 80);
  EXPECT_EQ(std::ranges::count(drawn, 2), 0);

  // Both fields hold key 5, but only field 11 makes row 5 be left out.
  for (const int field : {11, 12}) Profile().SetLevelKey(field, 5);
  EXPECT_TRUE(LevelRoster::IsLeftOut({.ID = 5}, 11));
  EXPECT_FALSE(LevelRoster::IsLeftOut({.ID = 6}, 11));
  EXPECT_FALSE(LevelRoster::IsLeftOut({.ID = 5}, 12));
  EXPECT_FALSE(LevelRoster::IsLeftOut({.ID = 5}, 14));
}

}  // namespace
