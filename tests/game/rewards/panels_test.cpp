#include "engine/messaging/event_bus.h"
#include "engine/system/wall_clock.h"
#include "game/app/app.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/box/reward_box_viwe.h"
#include "game/rewards/box/reward_weapon_panel.h"
#include "game/rewards/offers/ad_get_gold_panel.h"
#include "game/rewards/offers/gold_open_time_controller.h"
#include "game/rewards/slot/slot_machine_item.h"
#include "game/rewards/slot/slot_machine_reward.h"
#include "game/rewards/slot/slot_machine_view.h"
#include "game/rewards/widgets/currency_ani_ctrl.h"
#include "game/rewards/widgets/ui_get_tips.h"
#include "rewards_fixture.h"

namespace {

using RewardPanelsTest = RewardsTest;

void Press(const Ref<Component>& panel, std::string_view button) {
  panel->object()->ComponentAt<Button>(button)->Click();
}

// A free gold taken long ago, before the clock was set far forward: its pause is over at once,
// rather than counting down from the far past.
TEST_F(RewardPanelsTest, AFreeGoldPauseLongOverHidesItsTimerAtOnce) {
  WallClock::SetVirtual(2208988800);
  Profile().ResetAdDayCount();
  Profile().UseAds(Tool::DayKey::GetGoldFree, 1);
  const Ref<SceneObject> timer = Spawn("GoldOpenTimeController: {}");
  RunSeconds(2);
  EXPECT_FALSE(timer->activeSelf());
  WallClock::UseSystem();
}

TEST_F(RewardPanelsTest, TheBoxPaysOnceWheneverItIsLeft) {
  for (const float seconds : {0.1f, 5.0f}) {
    Profile().SetDollars(0, "test");
    int levelsEntered = 0;
    const auto box = CreateObject<RewardBoxViwe>("UnPack/RewardBoxView");
    RewardBoxViwe::OnNextLevelAction = BindWeak([&] { ++levelsEntered; });
    RunSeconds(seconds);
    const int prize = box->object()->ComponentInChildren<RewardBoxItem>(Search::All)->Data.Count;
    box->OnNextLevel();
    box->OnNextLevel();
    RunSeconds(5);
    EXPECT_GE(prize, 301);
    EXPECT_EQ(Profile().dollars(), prize);
    EXPECT_EQ(levelsEntered, 1);
  }
}

TEST_F(RewardPanelsTest, AnOfferedWeaponIsChargedOnceAndUsedOnlyIfBought) {
  AddWeapon(7, 10);
  Profile().SetDollars(250, "test");
  auto offer = CreateObject<RewardWeaponPanel>("UnPack/ModelShowPanel");
  offer->OnInit(7, {});
  Press(offer, "Offer/Close");
  EXPECT_EQ(Profile().weapons().at(7), pellam::WeaponState::InStock);
  EXPECT_FALSE(Profile().IsWeaponInUse(7));

  offer = CreateObject<RewardWeaponPanel>("UnPack/ModelShowPanel");
  offer->OnInit(7, {});
  Press(offer, "Offer/Main");
  Press(offer, "Offer/Main");
  RunSeconds(2);
  Press(offer, "Gained/Take");
  EXPECT_EQ(Profile().dollars(), 150);
  EXPECT_TRUE(Profile().IsWeaponInUse(7));
}

TEST_F(RewardPanelsTest, ARoundsPrizesArePaidAtOnceAndACompletedWeaponIsOffered) {
  using enum RewardItemType;
  AddWeapon(7, 5);
  CreateObject<SlotMachineReward>("UnPack/SlotMachineReward")
      ->OnShow({{2, 7, WeaponFagments}, {450, 1003, Dollars}, {3, 7, WeaponFagments}});
  EXPECT_EQ(Profile().GetFragmentCounts(7), 5);
  EXPECT_EQ(Profile().dollars(), 450);
  RunSeconds(2);
  EXPECT_TRUE(Scenes::Find("ModelShowPanel(Clone)"));
}

TEST_F(RewardPanelsTest, TheMachineCannotBeClosedUntilItHasPaidWhatTheLightStoppedOn) {
  Profile().SetKeys(7);
  const auto machine = CreateObject<SlotMachineView>("UnPack/SlotMachine");
  RunFrames();
  Press(machine, "Draw");
  Press(machine, "Machine/Lever");
  for (int frame = 0; frame < 3000 && !machine->object()->At("Close")->activeSelf(); ++frame)
    RunFrames();

  std::vector<int> won;
  for (const auto& item : machine->object()->ComponentsInChildren<SlotMachineItem>()) {
    if (item->object()->At("Won")->activeSelf()) won.push_back(item->Data.Count);
  }
  ASSERT_EQ(won.size(), 3);
  EXPECT_EQ(Profile().dollars(), won[0] + won[1] + won[2]);
  EXPECT_EQ(Profile().Keys(), 4);
}

TEST_F(RewardPanelsTest, CoinsPaidOnTheirOwnLeavePendingCurrencyForLater) {
  const auto panel = Spawn(R"(
extends: kit/screen
children:
  Gold: {extends: kit/counter}
  Flight: {extends: rewards/currency_fly, CurrencyAniCtrl: {mTransCoin: /Gold/Icon, coinsTxt: /Gold/Amount}}
)");
  const auto flight = panel->ComponentAt<CurrencyAniCtrl>("Flight");
  UIManager::SetTempCoins(120);
  UIManager::SetTempDiamonds(3);
  flight->PlayCurrencyAni({}, 50, "parachute");
  EXPECT_EQ(Profile().dollars(), 50);

  const int diamonds = Profile().diamonds();
  RunSeconds(0.5f);
  flight->PlayCurrencyAni(Vec3());
  RunSeconds(3);
  EXPECT_EQ(panel->ComponentAt<Text>("Gold/Amount")->text(), "170");
  EXPECT_EQ(Profile().diamonds(), diamonds + 3);
  EXPECT_FALSE(UIManager::HasTempCurrency());
}

TEST_F(RewardPanelsTest, GainedItemsLieInRowsAndThePanelEndsWithTheLast) {
  int completions = 0;
  const auto tips = CreateObject<UIGetTips>("UnPack/UIGetTips");
  tips->InitPos(6);
  tips->maxCount = 6;
  tips->OnComplete = BindWeak([&] { ++completions; });
  for (int i = 0; i < 6; ++i) tips->OnInIt({1, 7, UIGetTips::AddWeaponEquipment}, {});
  EXPECT_EQ(tips->object()->At("Grid/4")->anchoredPosition(), Vec2(225, 180));
  EXPECT_EQ(tips->object()->At("Grid/6")->anchoredPosition(), Vec2(-75, 80));
  RunSeconds(3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tips);
}

TEST_F(RewardPanelsTest, APulseFollowsItsEventAndComesBackToRest) {
  const auto button = Spawn("AutoScale: {enabled: false, m_TargetScale: 1.5}");
  EventBus::Broadcast("AutoScaleSet", true);
  RunSeconds(0.8f);
  EXPECT_NEAR(button->localScale().x, 1.4f, 0.02f);
  EventBus::Broadcast("AutoScaleSet", false);
  RunFrames(5);
  EXPECT_EQ(button->localScale().x, 1);
}

TEST_F(RewardPanelsTest, GoldIsShownInThousandsAboveOneThousand) {
  for (const auto& [gold, text] :
       std::map<int, std::string>{{1000, "1000"}, {1001, "1.00K"}, {12345, "12.34K"}}) {
    Profile().SetDollars(gold, "test");
    EXPECT_EQ(AdGetGoldPanel::GoldNumShow(), text);
  }
}

}  // namespace
