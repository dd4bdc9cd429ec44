/*
 * Pays for weapons from a profile of 100 dollars and 10 diamonds and reads the outcome back from
 * the balances, the weapon's state and the tip. One test tries prices at and just above each
 * balance; the other tries a dollar purchase before the weapon is in stock, while it is, and once
 * more after the purchase.
 */
#include "game/weapons/weapon_purchase.h"
#include "../results/results_fixture.h"
#include "game/lobby/purchase_tip.h"

namespace {

using pellam::WeaponState;
using enum Global::CurrencyType;

class WeaponPurchaseTest : public ResultsTest {
 protected:
  WeaponPurchaseTest() {
    Profile().SetDollars(100, "test");
    Profile().SetDiamonds(10);
  }

  static std::string Tip() {
    return Global::NoEnoughCoin->ComponentAt<Text>("Strip/Label")->text();
  }
};

// The balance charged is the one asked for; the tip names the weapon's own currency.
TEST_F(WeaponPurchaseTest, ChargesTheAskedBalanceOrTipsInTheWeaponsCurrency) {
  struct Case {
    Global::CurrencyType pays;
    int price;
    bool bought;
    int dollars;
    int diamonds;
  };
  const Case cases[] = {
      {Dollar, 100, true, 0, 10},
      {Dollar, 101, false, 100, 10},
      {Diamond, 10, true, 100, 0},
      {Diamond, 11, false, 100, 10},
  };
  for (const Case& each : cases) {
    // The profile carries over from case to case, so the balances and the stock state are put back
    // each time.
    Profile().SetDollars(100, "test");
    Profile().SetDiamonds(10);
    // A price of 999 is beyond both balances, so a purchase that succeeds shows that the arguments
    // decide the charge, not the row.
    const pellam::WeaponDefine row{
        .id = 30, .price = 999, .currentcyType = static_cast<int>(Diamond)};
    Profile().SetWeaponInStock(row.id);
    EXPECT_EQ(PayForWeapon(row, each.pays, each.price, "test"), each.bought) << each.price;
    EXPECT_EQ(Profile().dollars(), each.dollars) << each.price;
    EXPECT_EQ(Profile().diamonds(), each.diamonds) << each.price;
    EXPECT_EQ(Profile().weapons().at(row.id),
              each.bought ? WeaponState::Own : WeaponState::InStock);
    if (!each.bought) EXPECT_EQ(Tip(), "NO ENOUGH DIAMONDS") << each.price;
  }
}

TEST_F(WeaponPurchaseTest, ADollarBuyOutOfStockChargesNothing) {
  const pellam::WeaponDefine row{.id = 31, .price = 50, .currentcyType = static_cast<int>(Dollar)};
  EXPECT_FALSE(BuyInStockForDollars(row, "test"));
  Profile().SetWeaponInStock(row.id);
  EXPECT_TRUE(BuyInStockForDollars(row, "test"));
  // The repeated purchase is refused, so 50 is charged once and 100 - 50 leaves 50.
  EXPECT_FALSE(BuyInStockForDollars(row, "test"));
  EXPECT_EQ(Profile().dollars(), 50);
}

}  // namespace
