/*
 * Checks the dungeon from its first layout to its rewards, on a seven-cell map built from test
 * tables. The manager derives its cells from those tables and from the saved profile, so most
 * tests set up the profile, call BuildDungon, act, and compare both the cells and the save. A
 * finished cell is recorded before the stand moves onto it, and a forgotten manager must rebuild
 * the same map from the save. Weapon offers, boss awards, level rewards and the countdown label
 * are covered as well.
 */
#include "game/modes/dungeon/dungon_manager.h"

#include <gmock/gmock.h>

#include "engine/system/wall_clock.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/modes/dungeon/dungon_controller.h"
#include "game/modes/dungeon/dungon_settle_panel.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using State = DungonCell::State;
using testing::ElementsAre;
using testing::IsEmpty;

// Values for the weaponType column of the Weapon rows. The offers and the bullet check tell guns
// apart by it.
constexpr int kRifle = 0;
constexpr int kShotgun = 2;

// A map of seven cells: the start, two ways up that break each other, a supply behind the left
// one, a gun factory behind the right one, a hidden rifle battle and the final boss.
class DungonManagerTest : public EngineTest {
 protected:
  DungonManagerTest() {
    // Holds the clock at a fixed time, so that the time left right after a build equals the full
    // refresh period exactly.
    WallClock::SetVirtual(1e9);
    // The entry at position n gives the kind of cell n. Cell 2 is kind 2, a sniper battle on level
    // 11, and cell 7 is kind 6, the boss.
    TestTables().DungonMap.Put(
        {.ID = 1, .mapContent = {1, 2, 3, 4, 5, 2, 6}, .backgroundHeight = 2000});
    TestTables().DungonMap.Put({.ID = 2, .mapContent = {1, 2, 3}, .backgroundHeight = 1500});
    // The lists are the cells opened, broken and revealed by standing there. From cell 1 the
    // player can choose 2 or 3 and sees 4 and 5.
    Cell(1, {2, 3}, {}, {4, 5});
    Cell(2, {4}, {3}, {6});
    Cell(3, {5}, {2}, {});
    Cell(4, {6, 1}, {}, {7});
    Cell(5, {6}, {}, {});
    Cell(6, {7}, {}, {});
    Cell(7, {}, {}, {});
    TestTables().DungonKinds.Put({.ID = 1, .dungonType = DungonManager::Born});
    TestTables().DungonKinds.Put(
        {.ID = 2, .dungonType = DungonManager::Sniper, .dungonLevels = {11}});
    TestTables().DungonKinds.Put(
        {.ID = 3, .dungonType = DungonManager::Shotgun, .dungonLevels = {12}});
    TestTables().DungonKinds.Put({.ID = 4, .dungonType = DungonManager::Bullet});
    TestTables().DungonKinds.Put({.ID = 5, .dungonType = DungonManager::GunFactory});
    TestTables().DungonKinds.Put(
        {.ID = 6, .dungonType = DungonManager::BossSniper, .bossBox = 1, .dungonLevels = {13}});
    // Ids above 20 become shotguns and the others rifles. All are in stock, but only rifle 1 and
    // shotgun 23 are owned, which leaves 11, 12, 13, 21 and 22 for a factory to offer.
    for (const int id : {1, 23, 11, 12, 13, 21, 22}) {
      TestTables().Weapon.Put({.id = id, .isCommon = 1, .weaponType = id > 20 ? kShotgun : kRifle});
      Profile().SetWeaponInStock(id);
    }
    Profile().SetWeaponOwn(1);
    Profile().SetWeaponOwn(23);
  }

  // What a new run of the game starts from: the save, and no cells.
  struct Restart : Singleton<DungonManager> {
    // Deriving from the singleton's base gives access to Forget. The profile is left as it is, so
    // the next Instance call has to work from the save alone.
    static void Now() { Forget(); }
  };

  // Position and row follow from the id, which makes them easy to check: cell 2 lies at (20, 200,
  // 0).
  static void Cell(int id, std::vector<int> open, std::vector<int> broken, std::vector<int> see) {
    TestTables().DungonInfo.Put({.ID = id,
                                 .openNumber = std::move(open),
                                 .brokenNumber = std::move(broken),
                                 .seeNumber = std::move(see),
                                 .posX = 10.0f * id,
                                 .posY = 100.0f * id,
                                 .rowNum = id});
  }

  // Lists the states in the order of the manager's dictionary. A broken cell has no entry there,
  // so after a break the list gets shorter and its positions no longer match the ids.
  static std::vector<State> States() {
    std::vector<State> states;
    for (const auto& [index, cell] : dungeon().GetDungonDict()) states.push_back(cell.state);
    return states;
  }

  // Looks the instance up on each call. A reference kept by the fixture would outlive the instance
  // that Restart forgets.
  static DungonManager& dungeon() { return DungonManager::Instance(); }
};

TEST_F(DungonManagerTest, TheFirstOpeningStartsMapOneAtItsStartWithEveryOwnedGunFull) {
  ASSERT_TRUE(dungeon().BuildDungon(DungonManager::IsPeriodOver() ? 1 : 0));
  EXPECT_EQ(Profile().GetDungonMapID(), 1);
  EXPECT_EQ(Profile().GetDungonRound(), 1);
  EXPECT_EQ(Profile().GetDungonStandInfoID(), 1);
  // The saved number counts bullets used, not bullets left, so a full gun stands at 0. Guns that
  // are not owned have no entry.
  EXPECT_EQ(Profile().GetDungonBullets(), (OrderedMap<int, int>{{1, 0}, {23, 0}}));
  EXPECT_EQ(DungonManager::LeftTime(), DungonManager::DungonRefreshTime);
  EXPECT_THAT(States(), ElementsAre(State::Stand, State::Select, State::Select, State::CanSee,
                                    State::CanSee, State::Other, State::Other));
  EXPECT_EQ(dungeon().GetLevelIDByInfoID(2), 11);
  EXPECT_EQ(dungeon().GetCell(2)->pos, Vec3(20, 200, 0));
  EXPECT_EQ(dungeon().mFinalBossInfoID, 7);
  EXPECT_EQ(dungeon().bgHeight, 2000);
  // A second build keeps the cells, but gives a newly owned gun its bullets.
  Profile().SetWeaponOwn(11);
  EXPECT_FALSE(dungeon().BuildDungon(0));
  EXPECT_EQ(Profile().GetDungonBullet(11), 0);
  EXPECT_TRUE(Profile().GetDungonBullets().contains(11));
}

TEST_F(DungonManagerTest, AFactoryIsASupplyOnceEveryWeaponIsOwned) {
  // Leaves no gun to offer. The weapons must be owned before the build, because that is when this
  // test expects cell 5 to change its kind.
  for (const int id : {11, 12, 13, 21, 22}) Profile().SetWeaponOwn(id);
  dungeon().BuildDungon(1);
  EXPECT_EQ(dungeon().GetCell(5)->dungonType, DungonManager::Bullet);
}

// Round, whether the final boss was beaten, and the map and round that follow.
struct Series {
  int round;
  bool beaten;
  // Zero marks a map that is not fixed in advance; the test then accepts maps 5 to 10.
  int map;
  int nextRound;
};

TEST_F(DungonManagerTest, ARefreshLaysOutTheNextMapOnlyAfterTheFinalBoss) {
  // Beating the boss raises the round and picks the map by it: round 9 leads to map 10, and round
  // 10 to one within the range. Without the win, map 3 and round 9 stay, although the stand and
  // the passed cells are reset all the same.
  for (const Series& step :
       {Series{9, true, 10, 10}, Series{9, false, 3, 9}, Series{10, true, 0, 11}}) {
    Profile().SetDungonRound(step.round);
    Profile().SetDungonMapID(3);
    Profile().ClearDungonPassedCells();
    // The refresh in a fresh run, before any build, takes the final boss from the table.
    TestTables().DungonMap.Put({.ID = 3, .mapContent = {1, 2, 6}});
    // The manager lives on through the loop, so the boss remembered from an earlier step is
    // cleared. The refresh must then find it as the third and last cell of map 3.
    dungeon().mFinalBossInfoID = 0;
    if (step.beaten) Profile().SetDungonPassedCells(3);
    Profile().SetDungonStandInfoID(3);
    dungeon().RefreshDungon();
    EXPECT_EQ(Profile().GetDungonRound(), step.nextRound) << step.round;
    if (step.map > 0) {
      EXPECT_EQ(Profile().GetDungonMapID(), step.map) << step.round;
    } else {
      EXPECT_THAT(Profile().GetDungonMapID(), testing::AllOf(testing::Ge(5), testing::Le(10)));
    }
    EXPECT_EQ(Profile().GetDungonStandInfoID(), 1);
    EXPECT_THAT(Profile().GetDungonPassedCells(), IsEmpty());
  }
}

TEST_F(DungonManagerTest, AMoveChangesTheCellsAndTheSaveAtOnce) {
  dungeon().BuildDungon(1);
  // The cell is finished first and stood on second, as in play. The move then reports the effects
  // listed for cell 2: 3 breaks, 4 opens and 6 comes into view.
  DungonManager::FinishBattleLevelCell(2);
  const DungonManager::Move move = dungeon().MoveStand(1, 2);
  EXPECT_THAT(move.broken, ElementsAre(3));
  EXPECT_THAT(move.linked, ElementsAre(4));
  EXPECT_THAT(move.revealed, ElementsAre(6));
  EXPECT_THAT(Profile().GetDungonBrokenCells(), ElementsAre(3));
  EXPECT_EQ(dungeon().GetCell(3), nullptr);
  EXPECT_EQ(dungeon().GetCell(1)->state, State::Passed);
  EXPECT_EQ(dungeon().GetCell(2)->state, State::Stand);
  EXPECT_EQ(dungeon().GetCell(4)->state, State::Select);

  // A supply behind it opens the boss, and the passed start cell once more.
  Profile().SetDungonBullet(1, 10);
  DungonManager::FinishBulletCell(4);
  dungeon().MoveStand(2, 4);
  EXPECT_EQ(Profile().GetDungonBullets(), (OrderedMap<int, int>{{1, 0}, {23, 0}}));
  EXPECT_EQ(dungeon().GetCell(1)->state, State::Select);
  EXPECT_EQ(dungeon().GetCell(7)->state, State::CanSee);

  // A restart rebuilds the same map from the save.
  Restart::Now();
  dungeon().BuildDungon(0);
  EXPECT_EQ(dungeon().GetCell(3), nullptr);
  EXPECT_EQ(dungeon().GetCell(4)->state, State::Stand);
  EXPECT_EQ(dungeon().GetCell(2)->state, State::Passed);
  EXPECT_EQ(dungeon().GetCell(6)->state, State::Select);
}

TEST_F(DungonManagerTest, ABattleCellNeedsAGunWithABulletLeft) {
  // Nothing has been built yet, so the save has no gun entries, and that counts as empty too.
  // SyncDungonOwnGun adds the entries for the owned guns.
  EXPECT_TRUE(DungonManager::IsEmptyBullet());
  Profile().SyncDungonOwnGun();
  // A gun holds ten bullets. With the rifle spent, the answer depends on the shotgun: 10 used
  // leaves none, while 9 used leaves one, and that is enough.
  for (const auto& [shotgunUsed, empty] : {std::pair{10, true}, std::pair{9, false}}) {
    Profile().SetDungonBullet(1, 10);
    Profile().SetDungonBullet(23, shotgunUsed);
    EXPECT_EQ(DungonManager::IsEmptyBullet(), empty) << shotgunUsed;
  }
  Profile().SetDungonBullet(1, 7);
  EXPECT_EQ(DungonManager::BulletsLeft(1), 3);
}

TEST_F(DungonManagerTest, AFactoryOffersUpToTwoRiflesThenTheShotguns) {
  // Owning 22 leaves 21 as the only shotgun to offer. Which two of the three rifles come up is
  // left to chance, so the test checks just that they differ and come first.
  Profile().SetWeaponOwn(22);
  Profile().SyncDungonOwnGun();
  const auto offer = dungeon().RandomRewardWeapons();
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_NE(offer[0], offer[1]);
  for (const auto& rifle : {offer[0], offer[1]}) EXPECT_THAT(rifle->id, testing::AnyOf(11, 12, 13));
  EXPECT_EQ(offer[2]->id, 21);

  // A stored offer keeps what is still on offer, in its order, and ignores what is not a weapon.
  Profile().SetGunFactoryContents(5, "13:x:1:11:999");
  Profile().SetWeaponOwn(11);
  const auto kept = dungeon().GetRewardWeapons(5);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->id, 13);
  EXPECT_EQ(Profile().GetGunFactoryContents(5), "13:x:1:11:999");

  // With nothing left to offer, the empty offer is stored and drawn again next time.
  for (const int id : {12, 13, 21}) Profile().SetWeaponOwn(id);
  Profile().SyncDungonOwnGun();
  EXPECT_THAT(dungeon().GetRewardWeapons(5), IsEmpty());
  EXPECT_EQ(Profile().GetGunFactoryContents(5), "");
}

TEST_F(DungonManagerTest, ABossAwardTurnsExhaustedPrizesIntoGold) {
  TestTables().MateEquipment.Put({.ID = 7, .maxFragmentCount = 4});
  // Weapon 1 is already owned and "bad" has no count, so neither can be won. Weapon 12 and piece 7
  // are each listed twice, and the first count, 4 and 3, is the one awarded.
  TestTables().DungonKinds.Put({.ID = 6,
                                .dungonType = DungonManager::BossSniper,
                                .bossBox = 1,
                                .gunAwards = {"1:5", "bad", "12:4", "12:9"},
                                .equipAwards = {"7:3", "7:5"},
                                .talentAward = 2,
                                .fixedGoldAward = 100});
  dungeon().BuildDungon(1);
  // Cell 2 is an ordinary battle, so there is no award at all, as opposed to an empty one.
  EXPECT_EQ(dungeon().GenerateBossAward(2), std::nullopt);
  const BossAward award = *dungeon().GenerateBossAward(7);
  EXPECT_EQ(award.gold, 100);
  EXPECT_EQ(award.talentNum, 2);
  EXPECT_EQ(std::pair(award.weaponFragmentID, award.weaponFragmentCount), std::pair(12, 4));
  EXPECT_EQ(std::pair(award.equipFragmentID, award.equipFragmentCount), std::pair(7, 3));

  // Four fragments are all that piece 7 can take, so its prize is exhausted and gold takes its
  // place: 100 becomes 200. The award is worked out from the table row at the time of the call, so
  // no new build is needed.
  Profile().AddEquipmentFragments(7, 4);
  TestTables().DungonKinds.Put({.ID = 6,
                                .dungonType = DungonManager::BossSniper,
                                .equipAwards = {"7:3"},
                                .fixedGoldAward = 100});
  const BossAward full = *dungeon().GenerateBossAward(7);
  EXPECT_EQ(full.gold, 200);
  EXPECT_EQ(full.equipFragmentID, 0);
  EXPECT_EQ(full.weaponFragmentID, 0);
}

TEST_F(DungonManagerTest, FragmentsCompleteAWeaponOnlyFromTheBossBox) {
  TestTables().Weapon.Put({.id = 12, .isCommon = 1, .maxFragmentCount = 10});
  Profile().SetWeaponInStock(12);
  // 8 + 5 = 13 passes the maximum of 10: the weapon becomes owned and 3 fragments remain. The
  // return value tells whether this call completed it, so adding nothing afterwards gives false.
  Profile().SetFragmentCounts(12, 8);
  EXPECT_TRUE(DungonManager::AddWeaponFragment(12, 5));
  EXPECT_TRUE(Profile().IsOwnWeapon(12));
  EXPECT_EQ(Profile().GetFragmentCounts(12), 3);
  EXPECT_FALSE(DungonManager::AddWeaponFragment(12, 0));

  // A won level's pieces pile up past the maximum and unlock nothing.
  DungonSettlePanel::Grant({.awardID = 13, .awardType = 2, .awardCount = 12});
  EXPECT_EQ(Profile().GetFragmentCounts(13), 12);
  EXPECT_FALSE(Profile().IsOwnWeapon(13));
}

TEST_F(DungonManagerTest, ALevelPaysItsWellFormedEntries) {
  // An entry reads id, type and count. "0:0:200" pays 200 dollars and "0:3:2" two talent points;
  // "0:3" lacks a part and "a:b:c" has no numbers, so both are dropped without spoiling the rest.
  TestTables().Level.Put({.ID = 11, .dungonBattleRewards = {"0:0:200", "0:3", "a:b:c", "0:3:2"}});
  const auto awards = DungonManager::ParseLevelAward(11);
  ASSERT_EQ(awards.size(), 2u);
  const int dollars = Profile().dollars();
  for (const DungonLevelAward& award : awards) DungonSettlePanel::Grant(award);
  EXPECT_EQ(Profile().dollars(), dollars + 200);
  EXPECT_EQ(Profile().GetTalentPoint(), 2);
}

// Lacking text 45001, the opening writes a full-width colon and each tick a plain one.
TEST_F(DungonManagerTest, TheMapCountsItsSecondsDownInTheTicksFormat) {
  const auto map = CreateObject<DungonController>("Prefabs/UI/DungonCanvas");
  const auto label = map->object()->ComponentAt<Text>("Top/Time/Label");
  RunFrames();
  EXPECT_EQ(label->text(), "Expirte Time：48:00:00");
  // Slightly more than a second, so that one tick has fallen and the second has not.
  RunSeconds(1.1f);
  EXPECT_EQ(label->text(), "Expirte Time:47:59:59");
}

}  // namespace
