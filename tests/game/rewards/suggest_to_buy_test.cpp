#include "game/app/app.h"
#include "game/lobby/ui_manager.h"
#include "game/results/screen/win_or_lose_panel.h"
#include "game/rewards/offers/suggest_to_buy_info.h"
#include "rewards_fixture.h"

namespace {

using pellam::WeaponState;

// The offer box on the win-or-lose screen, over weapons of the player's stock.
class SuggestToBuyTest : public RewardsTest {
 protected:
  SuggestToBuyTest() {
    UIManager::Draws().shownWeapons.clear();
    panel = CreateObject<WinOrLosePanel>("UnPack/WinOrLosePanel");
    RunFrames();
    box = panel->object()->ComponentAt<SuggestToBuyInfo>("Won/Suggest");
  }

  static void Stock(int id, int price, Global::CurrencyType currency) {
    TestTables().Weapon.Put({.id = id,
                             .price = price,
                             .isCommon = 1,
                             .currentcyType = static_cast<int>(currency),
                             .orderNum = id});
    Profile().SetWeaponInStock(id);
  }

  std::string Price() const { return box->object()->ComponentAt<Text>("Buy/Label")->text(); }
  void Buy() {
    RunFrames();
    box->object()->ComponentAt<Button>("Buy")->Click();
  }

  Ref<WinOrLosePanel> panel;
  Ref<SuggestToBuyInfo> box;
};

TEST_F(SuggestToBuyTest, OffersTheDearestAffordableWeaponOnceAndDiamondsFirst) {
  using enum Global::CurrencyType;
  Stock(101, 3000, Dollar);
  Stock(102, 5000, Dollar);
  Stock(103, 6000, Dollar);
  Profile().SetDollars(5000, "test");
  box->ExhibitionPurchasable();
  EXPECT_TRUE(box->object()->activeSelf());
  EXPECT_EQ(Price(), "5000");
  box->ExhibitionPurchasable();
  EXPECT_EQ(Price(), "3000");

  Stock(104, 10, Diamond);
  Profile().SetDiamonds(10);
  box->ExhibitionPurchasable();
  EXPECT_EQ(Price(), "10");
}

TEST_F(SuggestToBuyTest, NothingAffordableOrInStockLeavesTheBoxHidden) {
  using enum Global::CurrencyType;
  Stock(101, 3000, Dollar);
  Stock(102, 100, RewardAdView);
  TestTables().Weapon.Put({.id = 103, .price = 50, .isCommon = 1, .currentcyType = 1});
  Profile().SetWeaponOwn(103);
  Profile().SetDollars(2999, "test");
  box->ExhibitionPurchasable();
  EXPECT_FALSE(box->object()->activeSelf());
}

TEST_F(SuggestToBuyTest, BuyingChargesOwnsAndRefreshesTheBalance) {
  Stock(101, 3000, Global::CurrencyType::Dollar);
  Profile().SetDollars(5000, "test");
  box->ExhibitionPurchasable();
  Buy();
  Buy();
  EXPECT_EQ(Profile().dollars(), 2000);
  EXPECT_EQ(Profile().weapons().at(101), WeaponState::Own);
  EXPECT_FALSE(box->object()->activeSelf());
  EXPECT_EQ(panel->object()->ComponentAt<Text>("Dollars/Amount")->text(), "2000");
}

// The offer was made against the balance and the stock of its moment.
TEST_F(SuggestToBuyTest, AnOfferThatNoLongerHoldsChargesNothingAndGoes) {
  for (const bool spent : {true, false}) {
    UIManager::Draws().shownWeapons.clear();
    Stock(101, 3000, Global::CurrencyType::Dollar);
    Profile().SetDollars(5000, "test");
    box->ExhibitionPurchasable();
    ASSERT_TRUE(box->object()->activeSelf());
    if (spent) {
      Profile().SetDollars(1000, "test");
    } else {
      Profile().SetWeaponOwn(101);
    }
    const int before = Profile().dollars();
    Buy();
    EXPECT_EQ(Profile().dollars(), before) << spent;
    EXPECT_EQ(Profile().weapons().at(101), spent ? WeaponState::InStock : WeaponState::Own);
    EXPECT_FALSE(box->object()->activeSelf());
  }
}

}  // namespace
