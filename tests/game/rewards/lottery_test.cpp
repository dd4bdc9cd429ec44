/*
 * Checks the lottery from the choice of a row by weight to the payment of its cards. The static
 * functions of LotteryPanelContrl are tested on the rows themselves, while Draw opens the panel,
 * pays for a draw and returns the screen with the cards. Weapons with a full set drop out of the
 * rows, so the tests steer the outcome by setting fragment counts before they draw. Cards pay as
 * they are made, so the profile can be read straight after Draw.
 */
#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/rewards/lottery/lottery_panel_contrl.h"
#include "game/rewards/lottery/lottery_reward_item.h"
#include "game/rewards/lottery/ui_get_lottery_reward.h"
#include "rewards_fixture.h"

namespace {

using LotteryType = LotteryPanelContrl::LotteryType;

// Three weapons of 10 fragments with the weights 10, 20 and 30, in that order.
class LotteryTest : public RewardsTest {
 protected:
  LotteryTest() {
    for (const auto& [id, weight] : {std::pair{1, 10}, {2, 20}, {3, 30}}) {
      AddWeapon(id, kFull);
      TestTables().RewardDatas.Put({.ID = id,
                                    .RewardID = id,
                                    .Name = Format("Gun {0}", id),
                                    .RewardCount = 4,
                                    .RewardWeights = weight});
    }
  }

  // Opens a draw as the panel does, and lets the cards settle.
  Ref<UIGetLotteryReward> Draw(LotteryType type) {
    const auto panel = CreateObject<LotteryPanelContrl>("Prefabs/UI/LotteryPanel");
    RunFrames();
    // The price of the ten-card draw covers the smaller one too, and leaves nothing over after a
    // draw of ten.
    Profile().SetDollars(LotteryPanelContrl::lottery10Gold, "test");
    panel->OnClickLottery(type);
    RunSeconds(4);
    return panel->object()->ComponentInChildren<UIGetLotteryReward>();
  }

  static constexpr int kFull = 10;
};

TEST_F(LotteryTest, TheFirstRowWinsOneRollMoreAndTheLastOneLess) {
  const auto rows = LotteryPanelContrl::GetValidRewardDatas();
  ASSERT_EQ(LotteryPanelContrl::GetAllWeight(rows), 60);
  std::map<int, int> wins;
  for (int roll = 0; roll < 60; ++roll) ++wins[LotteryPanelContrl::PickByRoll(rows, roll).ID];
  // The running sums are 10, 30 and 60, and a roll equal to a sum still takes that row: 0 to 10 go
  // to row 1, 11 to 30 to row 2 and 31 to 59 to row 3.
  EXPECT_EQ(wins, (std::map<int, int>{{1, 11}, {2, 20}, {3, 29}}));

  // A weightless first row still takes a roll of 0.
  TestTables().RewardDatas.Put({.ID = 1, .RewardID = 1, .RewardCount = 4});
  EXPECT_EQ(LotteryPanelContrl::PickByRoll(LotteryPanelContrl::GetValidRewardDatas(), 0).ID, 1);
}

TEST_F(LotteryTest, TheOddsCountCompleteRowsToo) {
  Profile().SetFragmentCounts(3, kFull);
  EXPECT_EQ(LotteryPanelContrl::GetValidRewardDatas().size(), 2u);
  const auto panel = CreateObject<LotteryPanelContrl>("Prefabs/UI/LotteryPanel");
  RunFrames();
  panel->object()->ComponentAt<Button>("Offers/Three/Info")->Click();
  std::vector<std::string> odds;
  for (const auto& text : panel->object()->At("Odds/Box/Lines")->ComponentsInChildren<Text>())
    odds.push_back(text->text());
  // Weapon 3 can no longer be drawn, but the shares are still of 60: 10 / 60 = 16.67%, where the
  // two rows left would give 33.33%.
  EXPECT_EQ(odds,
            (std::vector<std::string>{"Gun 1", "16.67%", "Gun 2", "33.33%", "Gun 3", "50.00%"}));
}

TEST_F(LotteryTest, EveryCardOfADrawShowsTheOneRowLeft) {
  Profile().SetFragmentCounts(1, kFull);
  Profile().SetFragmentCounts(3, kFull);
  const auto drawn = LotteryPanelContrl::GetRewardsInfo(10);
  ASSERT_EQ(drawn.size(), 10u);
  EXPECT_TRUE(std::ranges::all_of(drawn, [](const auto& row) { return row.ID == 2; }));

  Profile().SetFragmentCounts(2, kFull);
  EXPECT_TRUE(LotteryPanelContrl::GetRewardsInfo(10).empty());
}

TEST_F(LotteryTest, AMateCardPaysEquipmentUntilItIsComplete) {
  for (const int id : {1, 2, 3}) Profile().SetFragmentCounts(id, kFull);
  TestTables().MateEquipment.Put({.ID = 501, .maxFragmentCount = 6});
  TestTables().RewardDatas.Put(
      {.ID = 4, .RewardID = 501, .RewardType = 1, .RewardCount = 4, .RewardWeights = 5});
  Draw(LotteryType::Lottery_3);
  // Three cards of 4 make 12, but the equipment takes 6; with that its row drops out as well.
  EXPECT_EQ(Profile().GetEquipmentFragments(501), 6);
  EXPECT_TRUE(LotteryPanelContrl::GetValidRewardDatas().empty());
}

TEST_F(LotteryTest, CardsPayWhenMadeAndADoublingPaysAgainWithinTheSet) {
  Profile().SetFragmentCounts(1, kFull);
  Profile().SetFragmentCounts(3, kFull);
  Profile().SetFragmentCounts(2, 1);
  const auto screen = Draw(LotteryType::Lottery_3);
  // Three cards of 4 would make 13.
  EXPECT_EQ(Profile().GetFragmentCounts(2), kFull);
  EXPECT_EQ(Profile().dollars(), LotteryPanelContrl::lottery10Gold - 1500);

  // Emptied again, so that what the doubling adds can be seen.
  Profile().SetFragmentCounts(2, 0);
  const auto cards = screen->object()->At("Three/Cards")->ComponentsInChildren<LotteryRewardItem>();
  ASSERT_EQ(cards.size(), 3u);
  int doubled = 0;
  for (const auto& card : cards) card->OnAdDouble(BindWeak([&] { ++doubled; }));
  RunSeconds(2);
  EXPECT_EQ(doubled, 3);
  // Twelve more would pass the set again.
  EXPECT_EQ(Profile().GetFragmentCounts(2), kFull);
  // The card shows its doubled 4 even though the set had no room for all of it.
  EXPECT_EQ(cards[0]->object()->ComponentAt<Text>("Face/Count/Text")->text(), "x8");
}

TEST_F(LotteryTest, TenGoldCardsPayOnceHoweverOftenCollectIsPressed) {
  for (const int id : {1, 2, 3}) Profile().SetFragmentCounts(id, kFull);
  int refreshes = 0;
  EventBus::Add("REFRESH_LOTTERY_PANEL_INFO", BindWeak([&] { ++refreshes; }));
  const auto screen = Draw(LotteryType::Lottery_10);
  // With the three sets full, the ten cards hold gold. The balance was exactly the price, so what
  // remains is the cards' pay alone, and collecting must not add to it.
  EXPECT_EQ(Profile().dollars(), 10 * LotteryRewardItem::goldCount);
  const auto collect = screen->object()->ComponentAt<Button>("Ten/Top/Collect");
  collect->Click();
  collect->Click();
  RunSeconds(3);
  EXPECT_FALSE(screen);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(Profile().dollars(), 10 * LotteryRewardItem::goldCount);
}

}  // namespace
