/*
 * Presses its way through the weapon screens and checks what the player then owns, uses and has
 * left in dollars. The fixture gives the player rifle 1, already in use, and 1000 dollars. Buttons
 * and texts are reached by their path in the screen, so renaming a node there breaks these tests.
 */
#include "../results/results_fixture.h"
#include "game/weapons/purchase_success.h"
#include "game/weapons/weapon_large_data_injection.h"

namespace {

using Arsenal = WeaponLarge_DataInjection;

// Rifle 1 has two attributes, of one and two levels. The second leads to rifle 11.
class ArsenalTest : public ResultsTest {
 protected:
  ArsenalTest() {
    auto& tables = TestTables();
    tables.Weapon.Put({.id = 11, .name = "Second", .price = 250, .isCommon = 1, .orderNum = 2});
    tables.Weapon.Put({.id = 1,
                       .name = "First",
                       .price = 100,
                       .isCommon = 1,
                       .orderNum = 1,
                       .properties = {10, 12}});
    tables.Weapon.Put({.id = 23, .name = "Shotgun", .isCommon = 1, .weaponType = 2});
    tables.WeaponProperty.Put(
        {.ID = 10, .propertyName = "60010", .propertyType = 6, .maxLevel = 1});
    tables.WeaponProperty.Put(
        {.ID = 12, .propertyName = "60010", .propertyType = 1, .maxLevel = 2, .AwardWeaponID = 11});
    Profile().SetWeaponOwn(1);
    Profile().SetWeaponInUse(1);
    Profile().SetDollars(1000, "test");
  }

  static Ref<Arsenal> Open(Global::WeaponType list = Global::WeaponType::Riflt) {
    const auto arsenal = CreateObject<Arsenal>("Prefabs/WeaponUpdate/WeaponStrengthen");
    // Set before the first frames run, so that the screen starts with the wanted list.
    arsenal->initType = list;
    RunFrames();
    return arsenal;
  }
};

TEST_F(ArsenalTest, OnePriceRaisesEveryAttributeAndAPressAfterTheLastIsFree) {
  const auto arsenal = Open();
  // The first press raises both attributes, the second only the one with two levels: three levels
  // for two payments of 100. The other two presses find nothing to raise and cost nothing.
  for (int presses = 0; presses < 4; ++presses) Press(arsenal, "Card/Upgrade");
  EXPECT_EQ(Profile().dollars(), 800);
  EXPECT_EQ(Profile().GetWeaponAttributeSumLevel(1), 3);

  RunSeconds(1);
  Press(arsenal, "Card/Next");
  Press(arsenal, "Card/Equip");
  // Rifle 11 was never bought: it comes from the AwardWeaponID of attribute 12, which is now at
  // its last level.
  EXPECT_TRUE(Profile().IsOwnWeapon(11));
  EXPECT_EQ(Profile().GetWeaponInUse(Global::WeaponType::Riflt), 11);
}

TEST_F(ArsenalTest, ShotgunsGiveWayToRiflesBeforeLevelFive) {
  EXPECT_EQ(TextAt(Open(Global::WeaponType::Shotgun), "Card/Plate/Name"), "First");
  // The shotgun is in the table from the start, so it is the player's progress that opens its
  // list.
  Played(5, 5);
  EXPECT_EQ(TextAt(Open(Global::WeaponType::Shotgun), "Card/Plate/Name"), "Shotgun");
}

TEST_F(ArsenalTest, DollarsAreShortenedAboveAThousand) {
  EXPECT_EQ(Arsenal::GoldNumShow(1000), "1000");
  EXPECT_EQ(Arsenal::GoldNumShow(1005), "1.00K");
  // The decimals are cut and not rounded: 12.345 thousand reads 12.34K. Exactly 1000 is still
  // written in full.
  EXPECT_EQ(Arsenal::GoldNumShow(12345), "12.34K");
}

TEST_F(ArsenalTest, AnOfferedWeaponCanBeEquippedOnlyOnceBought) {
  const auto panel = CreateObject<PurchaseSuccess>("UnPack/Gain_weaponNew");
  panel->OnShow(Tables().GetWeaponByid(11), WeaponUnlockType::RewardBox, false);
  panel->isWinPanel = true;
  RunFrames();
  Press(panel, "Body/Take");
  EXPECT_FALSE(Profile().IsWeaponInUse(11));
  Press(panel, "Body/Buy");
  // The second press must not charge again: 1000 less one price of 250 leaves the 750 checked
  // below.
  Press(panel, "Body/Buy");
  RunSeconds(3);
  Press(panel, "Body/Take");
  EXPECT_EQ(Profile().dollars(), 750);
  EXPECT_TRUE(Profile().IsWeaponInUse(11));
}

}  // namespace
