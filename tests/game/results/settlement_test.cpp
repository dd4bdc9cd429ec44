/*
 * Plays the result panels to the point where they pay and checks what lands where. A level's coins
 * and collected currency go to the pending amounts that UIManager holds, while the parachute pays
 * into the profile. The payment tests vary the moment of the press or press twice, since the money
 * must come once however the player moves on. The remaining tests cover the reward path, a card's
 * count and the order of the icons' callbacks.
 */
#include "game/results/screen/battle_result_panel.h"
#include "game/results/settlement/countdown_settlement.h"
#include "game/results/settlement/crown_settlement_panel.h"
#include "game/results/settlement/game_win_settle.h"
#include "game/results/widgets/card_item.h"
#include "game/results/widgets/fly_icon_anim.h"
#include "game/rewards/draw/reward_random_info.h"
#include "results_fixture.h"

namespace {

using enum Orv::Data::ShootPhase;
using SettlementTest = ResultsTest;

TEST_F(SettlementTest, ALevelPaysItsCoinsAndMultiplierOnceWheneverThePlayerMovesOn) {
  const struct {
    Orv::Data::ShootPhase grade;
    int buff, itemRate, coins;
  } cases[] = {{Copper, 0, 0, 100}, {Silver, 100, 0, 240}, {Gold, 200, 2, 738}, {Gold, 101, 0, 369},
               {Gold, 26, 2, 246},  {Crown, 0, 0, 123},    {Crown, 100, 2, 492}};
  // The stars give 100, 120 or 123 dollars, and the crown 123. A buff of 100 doubles that, 101 and
  // 200 triple it, 26 leaves it alone, and an item rate of 2 doubles it once more: 123 * 3 * 2 =
  // 738.
  for (const auto& [grade, buff, itemRate, coins] : cases) {
    for (const float pressAt : {0.0f, 2.0f, 10.0f}) {
      UIManager::SetTempCoins(7);
      RewardRandomInfo::SetRewardID(kLevel, buff);
      int left = 0;
      const Orv::Data::PlayerShootParam result{.phase = grade, .goldItemRate = itemRate};
      Ref<Component> panel;
      if (grade == Crown) {
        const auto crown = CreateObject<CrownSettlementPanel>("UnPack/SettlePanelOfCrown");
        crown->OnCrownEnter(result, Tables().GetChallengeDataByID(kLevel),
                            BindWeak([&] { ++left; }));
        panel = crown;
      } else {
        const auto stars = CreateObject<GameWinSettle>("UnPack/SettlePanelOfWinNew");
        stars->SettleAniPlay(result, BindWeak([&] { ++left; }));
        panel = stars;
      }
      RunSeconds(pressAt);
      // After 10 s the panel has moved on by itself, so the press that follows must neither pay
      // nor leave again.
      EXPECT_EQ(left, pressAt == 10 ? 1 : 0);
      Press(panel, "Body/Continue");
      RunSeconds(8);
      EXPECT_EQ(UIManager::TempCoins(), 7 + coins) << "pressed at " << pressAt;
      EXPECT_EQ(left, 1);
      EXPECT_NE(RewardRandomInfo::CheckReward(kLevel), LotteryResults::RewardBuff);
      DestroyNow(panel->object());
    }
  }
}

TEST_F(SettlementTest, CollectedCurrencyWaitsForItsBuffAndIsPaidOnce) {
  RewardRandomInfo::SetRewardID(kLevel, 200);
  const auto panel = CreateObject<CountdownSettlement>("UnPack/CountDowSettle");
  panel->OnSettleCurrency({.getCurrencies = {{1, 30}, {0, 999}, {2, 2}, {1, 20}}});
  panel->PalyEnterAni();
  RunSeconds(2);
  EXPECT_FALSE(panel->object()->At("Body/Collect")->activeSelf());
  RunSeconds(2);
  Press(panel, "Body/Collect");
  Press(panel, "Body/Collect");
  // Type 1 adds up to 50 and type 2 to 2, both tripled by the buff of 200; the 999 of type 0 go
  // into neither amount.
  EXPECT_EQ(UIManager::TempCoins(), 150);
  EXPECT_EQ(UIManager::TempDiamonds(), 6);
}

TEST_F(SettlementTest, TheParachuteLeavesTheLevelsCoinsPending) {
  UIManager::SetTempCoins(50);
  const auto screen = CreateObject<BattleResultPanel>("UnPack/BattleResultPanel");
  screen->ShowWinOrLose({.phase = Gold}, {});
  RunSeconds(2);
  // Switched on by hand, so the test does not depend on whether the screen offers the drop.
  screen->object()->At("Won/Drop")->SetActive(true);
  Press(screen, "Won/Drop");
  RunSeconds(2);
  Press(screen, "Parachute/Body/Collect");
  RunSeconds(4);
  EXPECT_EQ(Profile().dollars(), 123);
  EXPECT_EQ(UIManager::TempCoins(), 50);
  EXPECT_EQ(TextAt(screen, "Dollars/Amount"), "123");
}

TEST_F(SettlementTest, ThePathEndsInAWeaponUntilThatIsOwned) {
  TestTables().Weapon.Put({.id = 11, .isCommon = 1});
  TestTables().Weapon.Put({.id = 7, .isCommon = 1});
  UIManager::Draws().rewardWeaponList = {11, 0, 7};
  Profile().SetWeaponOwn(7);
  using Markers = RewardPath::Markers;
  const auto at = [](int level) { return RewardPath{.CurrLevel = level, .MaxLevel = level}; };
  EXPECT_EQ(at(10).markers(), Markers{.weapon = true});
  // Level 11 falls to the second entry, whose 0 names no weapon, and level 30 to the third, whose
  // weapon 7 is owned; both show a box instead.
  EXPECT_EQ(at(11).markers(), Markers{.box = true});
  EXPECT_EQ(at(30).markers(), Markers{.box = true});
  EXPECT_EQ(at(490).markers(), Markers{});
  EXPECT_EQ(at(10).openWeapon(), 11);
  EXPECT_EQ((RewardPath{.CurrLevel = 10, .MaxLevel = 10, .rewardMaxLevel = 10}.openWeapon()), 0);

  EXPECT_TRUE(at(15).DrawParachute(5));
  EXPECT_FALSE(at(15).DrawParachute(6));
  // Fifty tries, as a draw by chance could refuse once by luck.
  for (int tries = 0; tries < 50; ++tries) {
    for (const int level : {13, 16, 17, 20}) EXPECT_FALSE(at(level).DrawParachute(0)) << level;
  }
}

TEST_F(SettlementTest, ACardsProgressStopsAtTheFullSet) {
  TestTables().Weapon.Put({.id = 7, .maxFragmentCount = 10});
  const auto card = CreateObject<CardItem>("results/reward_card");
  int completed = 0;
  card->InitByWeaponFragment(7, 5, 3);
  card->PlayAddAnimation(BindWeak([&] { ++completed; }));
  RunSeconds(0.2f);
  EXPECT_EQ(TextAt(card, "ProgressText"), "8/10");
  EXPECT_EQ(completed, 0);
  card->OnAddCount(7);
  RunSeconds(0.2f);
  // The 7 would pass the set of 10, so the progress stops there, while the count label still shows
  // all 7.
  EXPECT_EQ(TextAt(card, "ProgressText"), "10/10");
  EXPECT_EQ(TextAt(card, "Count/Text"), "x7");
  EXPECT_TRUE(card->object()->At("Full")->activeSelf());
}

TEST_F(SettlementTest, EveryFlyingIconArrivesBeforeTheFlightCompletes) {
  const auto flight = Spawn(R"(
FlyIconAnim: {ImgClone: Icon, Container: ., LocalPosStart: Icon, LocalPosEnd: End}
children: {Icon: {active: false}, End: {at: [200, 500]}})")
                          ->GetComponent<FlyIconAnim>();
  std::string calls;
  flight->ItemCall = BindWeak([&] { calls += '.'; });
  flight->Complete = BindWeak([&] { calls += '!'; });
  flight->Play();
  RunSeconds(5);
  // One string for both callbacks keeps their order: ten arrivals, then the end.
  EXPECT_EQ(calls, "..........!");
  flight->Complete = {};
}

}  // namespace
