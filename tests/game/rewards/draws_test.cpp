/*
 * Checks two ways of drawing rewards: a RewardPool filled position by position with fragments,
 * level items and dollars, and the LevelDraw that lends a weapon or a coin multiplier. Both look
 * at what the player already owns, so the tests set the profile first and build the draw
 * afterwards. Chance is kept out by feeding in the rolls directly or by checking values, sets and
 * counts that hold whatever is rolled.
 */
#include <map>
#include <set>

#include "engine/system/prefs.h"
#include "game/rewards/draw/level_draw.h"
#include "game/rewards/reward_pool.h"
#include "rewards_fixture.h"

namespace {

using enum RewardItemType;
using RewardPoolTest = RewardsTest;

RewardPool WheelPool() { return RewardPool({{1, 2, 3, 4, 8}, {5, 5, 4, 3, 3}}); }

TEST_F(RewardPoolTest, AWeaponGetsNoMoreThanItNeedsAndDollarsFillTheRest) {
  AddWeapon(4, 8);
  AddWeapon(6, 20);
  AddWeapon(8, 20);
  Profile().SetFragmentCounts(6, 18);
  RewardPool pool = WheelPool();
  pool.InitRewardWithWeaponAndEquip(5);
  pool.InitRewardGold(10);

  const auto& rewards = pool.rewards();
  ASSERT_EQ(rewards.size(), 10);
  // Weapon 4 needs 8 and gets 5 and then the 3 still lacking; weapon 6 holds 18 of 20 and so gets
  // 2.
  EXPECT_EQ(rewards[0], (RewardItemData{5, 4, WeaponFagments}));
  EXPECT_EQ(rewards[1], (RewardItemData{3, 4, WeaponFagments}));
  EXPECT_EQ(rewards[2], (RewardItemData{2, 6, WeaponFagments}));
  for (int i = 3; i < 10; ++i) {
    EXPECT_EQ(rewards[i].Type, Dollars);
    EXPECT_EQ(rewards[i].Id, 1000 + i);
    EXPECT_TRUE((std::set{301, 451, 602, 752}).contains(rewards[i].Count)) << rewards[i].Count;
  }
}

TEST_F(RewardPoolTest, LevelItemsAreLimitedAndNeverLeaveAPositionEmpty) {
  TestTables().Level.Put({.ID = 2, .DropItemRandom = {"12#3"}});
  RewardPool pool = WheelPool();
  pool.InitRewardWithWeaponAndEquipAndItem(2, 40, 2);
  EXPECT_EQ(pool.rewards().size(), 40);
  // "12#3" reads as item 12, count 3. It may take 2 of the 40 positions, and the others are filled
  // all the same.
  EXPECT_EQ(std::ranges::count(pool.rewards(), RewardItemData{3, 12, LevelItem}), 2);

  // A third part yields an empty reward, while a part that is not a number throws.
  EXPECT_EQ(RewardPool::GetRewardFromLevelItem("12#3#4"), RewardItemData());
  EXPECT_THROW(RewardPool::GetRewardFromLevelItem("12#x"), std::invalid_argument);
}

class LevelDrawTest : public RewardsTest {
 protected:
  static constexpr int kShotgunLevel = 2;

  LevelDrawTest() {
    TestTables().Level.Put({.ID = kShotgunLevel, .fittedWeapon = 2});
    for (const int id : {26, 29, 38}) {
      TestTables().Weapon.Put({.id = id, .isCommon = 1, .weaponType = 2, .properties = {id}});
      TestTables().WeaponProperty.Put({.ID = id, .baseValue = 10 * id});
    }
  }
};

TEST_F(LevelDrawTest, TheSharesOfEachDrawNumber) {
  // Of the 101 rolls: the best weapon, a middling one, triple coins, double coins.
  const std::map<int, std::array<int, 4>> expected = {{1, {101, 0, 0, 0}},
                                                      {2, {21, 63, 2, 15}},
                                                      {3, {44, 40, 2, 15}},
                                                      {4, {39, 40, 2, 20}},
                                                      {5, {38, 36, 2, 25}}};
  for (const auto& [number, shares] : expected) {
    std::map<RewardType, int> got;
    // 0 and 100 are both rolled, so the four shares of a draw number add up to 101, as in 21 + 63
    // + 2 + 15.
    for (int roll = 0; roll <= 100; ++roll) {
      ++got[LevelDraw::GetRewardItem(RewardRandomInfo::RandomInfoRifle().at(number), roll)];
    }
    EXPECT_EQ((std::array{got[RewardType::HighWeapon], got[RewardType::MiddleWeapon],
                          got[RewardType::HighCurrency], got[RewardType::LowCurrency]}),
              shares)
        << number;
  }
}

TEST_F(LevelDrawTest, TheFirstDrawLendsTheBestWeaponThatThePlayerLacks) {
  const LevelDraw first = LevelDraw::ForLevel(kShotgunLevel);
  EXPECT_EQ(first.SetItemSortOrder()[LevelDraw::kWinningCell], 26);
  EXPECT_TRUE(first.displayItemId == 29 || first.displayItemId == 38);

  // With 38 the one weapon left, it fills the three weapon cells, and the multipliers 100 and 200
  // take the rest.
  for (const int id : {26, 29}) Profile().SetWeaponOwn(id);
  EXPECT_EQ(LevelDraw::ForLevel(kShotgunLevel).SetItemSortOrder(),
            (std::array{100, 38, 200, 38, 100, 38, 200}));

  Profile().SetWeaponOwn(38);
  const LevelDraw buffs = LevelDraw::ForLevel(kShotgunLevel);
  // No weapon is left to lend, so the two items are the multipliers 100 and 200, in either order.
  EXPECT_EQ(buffs.displayItemId + buffs.rewardItemId, 300);
}

TEST_F(LevelDrawTest, AWeaponTooWeakForOneLevelStaysOut) {
  TestTables().Level.Put(
      {.ID = 3, .fittedWeapon = 2, .AttributeTypeData = {1}, .AttributeValueData = {300}});
  // The base values are 260, 290 and 380, so a demand of 300 leaves 38 alone. Level 2 makes no
  // demand, yet the two weaker weapons stay out there as well.
  EXPECT_EQ(LevelDraw::ForLevel(3).rewardItemId, 38);
  EXPECT_EQ(LevelDraw::ForLevel(kShotgunLevel).rewardItemId, 38);
}

TEST_F(LevelDrawTest, RecordsAreKeptApartAndTheDrawNumberStopsAtFive) {
  RewardRandomInfo::SetRewardID(12, 26);
  RewardRandomInfo::SetRewardID_stage(12, 300);
  EXPECT_EQ(RewardRandomInfo::CheckReward(12), LotteryResults::RewardWeapon);
  // Reset removes the level's own record; the stage record has a key of its own and stays.
  RewardRandomInfo::Reset(12);
  EXPECT_FALSE(Prefs::Has("12REWARD"));
  EXPECT_EQ(Prefs::GetString("12REWARDSTAGE"), "300");

  EXPECT_EQ(RewardRandomInfo::RandomCount(), 1);
  RewardRandomInfo::SetRandomCount(6);
  EXPECT_EQ(RewardRandomInfo::RandomCount(), 5);
}

}  // namespace
