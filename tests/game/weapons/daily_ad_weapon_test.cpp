/*
 * Checks which weapon is offered for watching an advertisement and how many fragments that earns.
 * CheckRandomAd picks an offer and keeps to it, FragmentsDue only works out the amount, and Credit
 * adds it to the profile once and closes the offer. When nothing is on offer the answer is -1.
 */
#include "game/weapons/daily_ad_weapon.h"
#include "../results/results_fixture.h"
#include "engine/system/prefs.h"

namespace {

// Two weapons of the lucky-draw pool, each worth 40 fragments: one still misses them all, the
// other only 5.
class DailyAdWeaponTest : public ResultsTest {
 protected:
  static constexpr int kFarOff = 7;
  static constexpr int kNearlyDone = 22;

  DailyAdWeaponTest() {
    for (const int id : {kFarOff, kNearlyDone}) {
      TestTables().Weapon.Put({.id = id,
                               .name = Format("Weapon {0}", id),
                               .isCommon = 1,
                               .orderNum = id,
                               .rewardFragmentCount = 40,
                               .maxFragmentCount = 40});
    }
    Profile().SetFragmentCounts(kNearlyDone, 35);
  }

  static int Fragments(int id) { return Profile().GetFragmentCounts(id); }
};

TEST_F(DailyAdWeaponTest, TheFirstOffersMissManyFragmentsAndLaterOnesMayBeNearlyDone) {
  // Were both weapons equally likely, twenty draws in a row of the same one would come up about
  // once in a million runs.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(DailyAdWeapon::RandomAd(3), kFarOff);
  bool nearlyDone = false;
  // One hit in forty draws is enough, since the weapon that is nearly done may come up but doesn't
  // have to.
  for (int draw = 0; draw < 40; ++draw) nearlyDone |= DailyAdWeapon::RandomAd(4) == kNearlyDone;
  EXPECT_TRUE(nearlyDone);
}

TEST_F(DailyAdWeaponTest, TheDaysWeaponIsOfferedAgainUntilItsAdvertisementIsWatched) {
  const int offered = DailyAdWeapon::CheckRandomAd();
  // Stops the test here, as the lines below need the row of a real weapon.
  ASSERT_NE(offered, -1);
  for (int look = 0; look < 5; ++look) EXPECT_EQ(DailyAdWeapon::CheckRandomAd(), offered);

  const auto weapon = Tables().GetWeaponByid(offered);
  const int before = Fragments(offered);
  // Either weapon may be on offer, so the amount is 10 or 5 and later checks compare with it, not
  // with a fixed number.
  const int due = DailyAdWeapon::FragmentsDue(*weapon);
  EXPECT_EQ(Fragments(offered), before) << "showing the amount credits nothing";
  EXPECT_EQ(DailyAdWeapon::Credit(*weapon), due);
  EXPECT_EQ(Fragments(offered), before + due);
  // A second call for the same offer pays nothing.
  EXPECT_EQ(DailyAdWeapon::Credit(*weapon), 0);
  EXPECT_EQ(Fragments(offered), before + due);
  EXPECT_EQ(Profile().WatchedAdCount(), 1);
  EXPECT_EQ(DailyAdWeapon::CheckRandomAd(), -1);
}

TEST_F(DailyAdWeaponTest, TenAdvertisementsEndTheOffers) {
  Profile().SetBpAdCount(DailyAdWeapon::kMaxAdvertisements);
  EXPECT_EQ(DailyAdWeapon::CheckRandomAd(), -1);
}

TEST_F(DailyAdWeaponTest, AnAdvertisementGivesTenFragmentsOrTheLastFew) {
  EXPECT_EQ(DailyAdWeapon::FragmentsDue(*Tables().GetWeaponByid(kFarOff)), 10);
  // 35 of 40 fragments are there, so only the missing 5 are due.
  EXPECT_EQ(DailyAdWeapon::FragmentsDue(*Tables().GetWeaponByid(kNearlyDone)), 5);
}

}  // namespace
