/*
 * Drives the weapon shop panel through its cards and buttons and reads the outcome from labels,
 * active objects, stored preferences and the profile. The shop fixture fills the weapon table and
 * the profile, a test puts its own rows in before Open creates the panel, and Select and Press
 * then act as the player. A second fixture adds a fake advertising SDK, whose events are fired by
 * hand. The gauge functions are checked on their own, without a panel.
 */
#include "../results/results_fixture.h"
#include "engine/system/prefs.h"
#include "engine/system/wall_clock.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ad_perception.h"
#include "game/services/fake_sdk.h"
#include "game/services/sdk/event_agent.h"
#include "game/services/sdk/ketrova_proxy.h"
#include "game/weapons/purchase_success.h"
#include "game/weapons/weapon_shop_list.h"
#include "game/weapons/weapon_shop_panel.h"
#include "game/weapons/weapon_show_contrl.h"

namespace {

using pellam::WeaponState;
using enum Global::CurrencyType;

// The bars need not grow with the figure: PrepareSpeed lights 13 bars at 1.0 and only 1 at 2.5,
// yet none at 0. BulletSpeed has a floor, as 400 and 495 both light nothing while 700 lights 4.
TEST(ShopGaugesTest, LightTheBarsThatTheDisplayFiguresEarn) {
  struct Case {
    int (*gauge)(float);
    float figure;
    int bars;
  };
  const Case cases[] = {
      {&ShopGauges::PrepareSpeed, 1.0f, 13},  {&ShopGauges::PrepareSpeed, 2.5f, 1},
      {&ShopGauges::PrepareSpeed, 0, 0},      {&ShopGauges::BulletSpeed, 700, 4},
      {&ShopGauges::BulletSpeed, 400, 0},     {&ShopGauges::BulletSpeed, 495, 0},
      {&ShopGauges::Magnification, 30, 3},    {&ShopGauges::Magnification, 4, 1},
      {&ShopGauges::AttackRange, 1, 1},       {&ShopGauges::AttackRange, 12.2f, 9},
      {&ShopGauges::CartridgeCapacity, 5, 4},
  };
  for (const Case& each : cases) EXPECT_EQ(each.gauge(each.figure), each.bars) << each.figure;
}

// Every weapon of the two lists costs 100 dollars and is not yet available; rifle 1 is in use.
class WeaponShopTest : public ResultsTest {
 protected:
  WeaponShopTest() {
    for (const auto type : {Global::WeaponType::Riflt, Global::WeaponType::Shotgun}) {
      // The ids come from the shop's own order lists, so each weapon it lists has a row.
      for (const int id : WeaponShowContrl::ShowOrder(type)) Stock(id, 100, Dollar, type);
    }
    for (const int text : {107105, 145002, 146001, 146002, 146003, 146004, 146005, 146006})
      AddText(text);
    Profile().SetWeaponOwn(1);
    Profile().SetWeaponInUse(1);
    // These two can be bought at once. Weapon 11 gets no state here, which lets the tests use it
    // as a locked one.
    for (const int id : {14, 7}) Profile().SetWeaponInStock(id);
  }

  // A later call with the same id gives that weapon a new price and currency, as the tests do for
  // 14 and 7. It has to come before Open.
  static void Stock(int id, int price, Global::CurrencyType currency,
                    Global::WeaponType type = Global::WeaponType::Riflt) {
    TestTables().Weapon.Put({.id = id,
                             .name = Format("Weapon {0}", id),
                             .price = price,
                             .isCommon = 1,
                             .weaponType = static_cast<int>(type),
                             .currentcyType = static_cast<int>(currency),
                             .orderNum = id});
  }

  void Open() {
    shop = CreateObject<WeaponShopPanel>("Unpack/ShopPanel");
    // Twenty frames give the panel time to fill its list; the tests wait as long after a change of
    // tab.
    RunFrames(20);
  }

  // Content can also hold inactive cards of the other tab, so only active children count. Their
  // order under Content is the display order, and a card's name is its weapon id.
  std::vector<std::string> Listed() const {
    std::vector<std::string> ids;
    const Ref<SceneObject> content = shop->object()->At("List/Content");
    for (int index = 0; index < content->childCount(); ++index) {
      if (content->Child(index)->activeSelf()) ids.push_back(content->Child(index)->name());
    }
    return ids;
  }

  // Calls the card's handler directly, so the card must already have been built.
  void Select(int id) const {
    shop->object()->ComponentAt<WeaponItemUI>(Format("List/Content/{0}", id))->OnClick();
  }
  void Press() const { shop->object()->ComponentAt<Button>("Action")->Click(); }
  // A face counts as shown only if all its parents are active too.
  bool Shows(std::string_view face) const { return shop->object()->At(face)->activeInHierarchy(); }
  std::string Label(std::string_view path) const {
    return shop->object()->ComponentAt<Text>(path)->text();
  }
  static std::vector<std::string> Names(std::span<const int> order) {
    std::vector<std::string> names;
    for (const int id : order) names.push_back(std::to_string(id));
    return names;
  }

  Ref<WeaponShopPanel> shop;
};

TEST_F(WeaponShopTest, ListsEachTabInItsDisplayOrderAndBuildsItOnce) {
  Open();
  EXPECT_EQ(Listed(), Names(WeaponShowContrl::rifleShowOrder));
  EXPECT_EQ(Label("Plate/Name"), "Weapon 1");
  EXPECT_TRUE(Shows("Action/Equipped"));

  shop->object()->ComponentAt<Button>("Shotguns")->Click();
  RunFrames(20);
  EXPECT_EQ(Listed(), Names(WeaponShowContrl::ShotGunShowOrder));
  EXPECT_EQ(Label("Plate/Name"), "Weapon 23");
  Select(27);
  EXPECT_TRUE(Shows("Action/Unlocking"));
  EXPECT_TRUE(Shows("Figures/Shotgun"));

  shop->object()->ComponentAt<Button>("Rifles")->Click();
  RunFrames(20);
  EXPECT_EQ(Listed(), Names(WeaponShowContrl::rifleShowOrder));
  // Coming back to the rifles must reuse their cards; building them again would push the count
  // past 25.
  EXPECT_EQ(shop->object()->At("List/Content")->childCount(), 25);
  EXPECT_EQ(Label("Plate/Name"), "Weapon 1");
}

TEST_F(WeaponShopTest, OpensOnTheTabOfTheHighestLevelsWeapon) {
  using enum Global::WeaponType;
  const std::pair<Global::WeaponType, std::span<const int>> cases[] = {
      {Shotgun, WeaponShowContrl::ShotGunShowOrder},
      {Sniper, WeaponShowContrl::rifleShowOrder},
      {Machinegun, {}}};
  for (const auto& [fitted, order] : cases) {
    // The tab is chosen while the panel opens, so the level's row has to be changed before each
    // Open.
    TestTables().Level.Put({.ID = kLevel, .fittedWeapon = static_cast<int>(fitted)});
    Open();
    // No list exists for this type, so an error is logged and the shop stays empty. The error has
    // to be taken here, or the engine fixture would fail the test at its end.
    if (fitted == Machinegun) ExpectError("can not found this type weapon Machinegun");
    EXPECT_EQ(Listed(), Names(order));
    EXPECT_EQ(shop->object()->At("Figures/Shotgun")->activeSelf(), fitted == Shotgun);
    // Removes the panel at once, so the next case does not open a second one beside it.
    DestroyNow(shop->object());
  }
}

// A weapon priced in advertisements joins the shop once they are watched and its level's reward
// has been won, and then the click that shows it gives it.
TEST_F(WeaponShopTest, EnoughAdvertisementsGiveALockedWeaponOnlyAfterItsLevelsReward) {
  TestTables().Weapon.Put({.id = 31,
                           .name = "Weapon 31",
                           .price = 5,
                           .isCommon = 1,
                           .unlockLevel = 30,
                           .currentcyType = static_cast<int>(RewardAdView)});
  Profile().SetRewardAdViews(5);
  Open();
  // Five views meet the price of 5, but the reward of level 30 has not been won yet, so the click
  // gives nothing.
  Select(31);
  EXPECT_EQ(Profile().weapons().ValueOr(31, WeaponState::Inactive), WeaponState::Inactive);
  EXPECT_FALSE(Scenes::FindComponent<PurchaseSuccess>());

  Profile().SetLevelRewardGainCount(30, 1);
  Select(31);
  EXPECT_EQ(Profile().weapons().at(31), WeaponState::Own);
  EXPECT_EQ(Prefs::GetInt("Weapon 31"), 1);
  // Views are compared with the price and not spent, so all 5 remain and can count toward other
  // weapons.
  EXPECT_EQ(Profile().rewardAdViews(), 5);
  EXPECT_TRUE(Scenes::FindComponent<PurchaseSuccess>());
}

TEST_F(WeaponShopTest, BuysOnceForTheWeaponsOwnCurrencyAndEquipsOnTheNextPress) {
  // Weapon 14 now costs 50 diamonds. The 1000 dollars would cover 50 as well, so finding them
  // untouched shows that the currency comes from the weapon's row.
  Stock(14, 50, Diamond);
  Profile().SetDollars(1000, "test");
  Profile().SetDiamonds(50);
  Open();
  Select(14);
  EXPECT_EQ(Label("Action/Buy/Label"), "50");
  Press();
  EXPECT_EQ(Profile().diamonds(), 0);
  EXPECT_EQ(Profile().dollars(), 1000);
  EXPECT_EQ(Profile().weapons().at(14), WeaponState::Own);
  EXPECT_EQ(Label("Top/Diamonds/Amount"), "0");
  EXPECT_TRUE(Scenes::FindComponent<PurchaseSuccess>());
  EXPECT_FALSE(Profile().IsWeaponInUse(14));
  EXPECT_TRUE(Shows("Action/Equip"));

  // One button serves both steps. The first of these presses equips the weapon, and the second
  // must neither charge again nor take it out of use.
  Press();
  Press();
  EXPECT_TRUE(Profile().IsWeaponInUse(14));
  EXPECT_EQ(Profile().diamonds(), 0);
  EXPECT_TRUE(shop->object()->At("List/Content/14/Card/InUse")->activeSelf());
  EXPECT_FALSE(shop->object()->At("List/Content/1/Card/InUse")->activeSelf());
}

TEST_F(WeaponShopTest, TooLowABalanceOrALockedWeaponBuysNothing) {
  Stock(7, 300, Dollar);
  // One dollar short of the price of 300.
  Profile().SetDollars(299, "test");
  Open();
  Select(7);
  Press();
  EXPECT_EQ(Profile().dollars(), 299);
  EXPECT_EQ(Profile().weapons().at(7), WeaponState::InStock);
  EXPECT_TRUE(Global::NoEnoughCoin);
  EXPECT_FALSE(Scenes::FindComponent<PurchaseSuccess>());

  Profile().SetDollars(5000, "test");
  // Weapon 11 costs 100, which 5000 dollars would cover, so only its lock can stop this purchase.
  Select(11);
  Press();
  EXPECT_EQ(Profile().dollars(), 5000);
  EXPECT_EQ(Profile().weapons().ValueOr(11, WeaponState::Inactive), WeaponState::Inactive);
}

TEST_F(WeaponShopTest, AWeaponJustUnlockedPlaysItsUnlockOnceThenOffersItself) {
  // A stored -1 marks an unlock that has not been played. Selecting the card changes it to 1 at
  // once, before the animation ends, so the unlock cannot play a second time.
  Prefs::SetInt("Weapon 14", -1);
  Open();
  Select(14);
  EXPECT_TRUE(Shows("Action/Unlocking"));
  EXPECT_FALSE(Shows("Action/Buy"));
  EXPECT_EQ(Prefs::GetInt("Weapon 14"), 1);
  // Choosing another weapon meanwhile keeps that one's face.
  Select(7);
  // The unlock of weapon 14 runs out while weapon 7 is selected, and its end must leave the Buy
  // face of 7 alone.
  RunSeconds(2);
  EXPECT_TRUE(Shows("Action/Buy"));
  // Weapon 1 is already in use, so a Buy face here could only be left over from another weapon.
  Select(1);
  RunSeconds(2);
  EXPECT_FALSE(Shows("Action/Buy"));
  Select(14);
  EXPECT_TRUE(Shows("Action/Buy"));
  // The lock face of a weapon still locked is whole again.
  Select(11);
  EXPECT_TRUE(Shows("Action/Unlocking"));
  // Locked weapons and the unlock animation share one face, so changes to its alpha and scale must
  // be undone before weapon 11 shows it.
  EXPECT_EQ(shop->object()->ComponentAt<CanvasGroup>("Action/Unlocking")->alpha(), 1);
  EXPECT_EQ(shop->object()->At("Action/Unlocking/Lock")->localScale(), Vec3(1));
}

TEST_F(WeaponShopTest, TheGainedPanelsMainButtonEquipsInTheShop) {
  Profile().SetDollars(100, "test");
  Open();
  Select(14);
  Press();
  RunFrames(2);
  const auto gained = Scenes::FindComponent<PurchaseSuccess>();
  ASSERT_TRUE(gained);
  // The model in the showcase is hidden while the gained panel is up, and has to come back after
  // its button is pressed.
  EXPECT_FALSE(shop->object()->At("Showcase/Mount")->Child(0)->activeSelf());
  gained->object()->ComponentAt<Button>("Body/Take")->Click();
  RunFrames(2);
  EXPECT_TRUE(Profile().IsWeaponInUse(14));
  EXPECT_EQ(Profile().dollars(), 0);
  EXPECT_TRUE(shop->object()->At("Showcase/Mount")->Child(0)->activeSelf());
}

// The local advertising SDK, ready with an advertisement.
class WeaponShopAdsTest : public WeaponShopTest {
 protected:
  // The order matters: the fake SDK is installed before the proxy is initialised, and the network
  // event is fired only once the two components exist to react to it.
  WeaponShopAdsTest() {
    WallClock::SetVirtual(1767268800);
    ketrova::KetrovaProxy::Install(&sdk);
    ketrova::KetrovaProxy::Init(2, 1, 25, false, nullptr, nullptr);
    const Ref<SceneObject> host = SceneObject::Create("Ads");
    host->AddComponent<pellam::AdManager>();
    host->AddComponent<pellam::AdPerception>();
    ketrova::EventAgent::TriggerNetworkInitialized();
    RunFrames(2);
    sdk.answersYes = {"isRewardedAdAvailable"};
  }

  // Press asks for the advertisement, then the reward and the dismissal are reported in that
  // order, as for one watched to its end. The frames after them let the shop take in the result.
  void WatchAdvertisement() {
    Press();
    RunSeconds(1);
    ketrova::EventAgent::TriggerRewardedAdEarnedReward("", "", "reward", 1);
    ketrova::EventAgent::TriggerRewardedAdDismissed("", "");
    RunFrames(2);
  }

  FakeSdk sdk;
};

// Two weapons priced in advertisements share one count.
TEST_F(WeaponShopAdsTest, TheAdvertisementThatReachesThePriceOwnsTheWeapon) {
  Stock(31, 3, RewardAdView);
  Stock(17, 5, RewardAdView);
  for (const int id : {31, 17}) Profile().SetWeaponInStock(id);
  // Two views are one short of weapon 31's price and three short of weapon 17's, so a single
  // advertisement settles the first and leaves the second open.
  Profile().SetRewardAdViews(2);
  Open();
  Select(31);
  EXPECT_EQ(Label("Action/Buy/Label"), "2/3");
  WatchAdvertisement();
  EXPECT_EQ(Profile().rewardAdViews(), 3);
  EXPECT_EQ(Profile().weapons().at(31), WeaponState::Own);
  EXPECT_TRUE(Scenes::FindComponent<PurchaseSuccess>());
  EXPECT_TRUE(Shows("Action/Equip"));
  // The card of a weapon that is not selected has to follow the shared count too: 2 + 1 views read
  // as 3 of 5.
  EXPECT_EQ(Label("List/Content/17/Card/Price/Amount"), "3/5");

  Select(17);
  EXPECT_EQ(Label("Action/Buy/Label"), "3/5");
  WatchAdvertisement();
  // The fourth view is still one short of 5, so weapon 17 stays in stock and the Cooling face
  // appears.
  EXPECT_EQ(Label("Action/Buy/Label"), "4/5");
  EXPECT_EQ(Profile().weapons().at(17), WeaponState::InStock);
  EXPECT_TRUE(Shows("Action/Cooling"));
}

}  // namespace
