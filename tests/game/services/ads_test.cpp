#include <thread>

#include "engine/messaging/event_bus.h"
#include "engine/system/prefs.h"
#include "engine/system/wall_clock.h"
#include "game/app/app.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/util/utils.h"
#include "game/modes/rooms/practice_shoot_view.h"
#include "game/results/settlement/open_gold_box_ctrl.h"
#include "game/rewards/relive_ad_controller.h"
#include "game/rewards/resurrection_panel.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ad_perception.h"
#include "game/services/ads/cs_ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/fake_sdk.h"
#include "game/services/sdk/event_agent.h"
#include "game/services/sdk/ketrova_proxy.h"
#include "game/weapons/weapon_exhibition_data.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using ketrova::EventAgent;
using pellam::AdManager;
using pellam::InterstitialAdType;
using pellam::RewardedAdType;
using Answers = std::vector<bool>;

class AdsTest : public EngineTest, public Object {
 protected:
  void Start() {
    WallClock::SetVirtual(1767268800);
    ketrova::KetrovaProxy::Install(&sdk);
    ketrova::KetrovaProxy::Init(2, 1, 25, false, nullptr, nullptr);
    const Ref<SceneObject> host = SceneObject::Create("Ads");
    ads = host->AddComponent<AdManager>();
    host->AddComponent<pellam::AdPerception>();
    EventAgent::TriggerNetworkInitialized();
    RunFrames(2);
  }

  void AskForReward() {
    ads->TryPlayRewardAd(RewardedAdType::CallBoss,
                         BindWeak([this](bool paid) { answers.push_back(paid); }));
  }

  bool PressWatchButton(const Ref<SceneObject>& panel) {
    return RewardedAdRequest::Begin(panel,
                                    {.type = RewardedAdType::BAG,
                                     .onReward = BindWeak([this] { answers.push_back(true); }),
                                     .onFailure = BindWeak([this] { answers.push_back(false); })});
  }

  void EndRewardedAd(bool earned) {
    if (earned) EventAgent::TriggerRewardedAdEarnedReward("", "", "reward", 1);
    EventAgent::TriggerRewardedAdDismissed("", "");
    RunFrames(2);
  }

  bool InterstitialIsRefused(InterstitialAdType type) {
    answers.clear();
    ads->TryPlayInterstitialAd(BindWeak([this] { answers.push_back(true); }), type);
    return !answers.empty();
  }

  FakeSdk sdk;
  Ref<AdManager> ads;
  Answers answers;
};

TEST_F(AdsTest, CallbacksFromAnotherThreadArriveOneAFrameInOrder) {
  Start();
  std::vector<std::string> ids;
  EventAgent::onUserIdAvailable.Add(BindWeak([&](const std::string& id) { ids.push_back(id); }));
  std::jthread([] {
    ketrova::EventDispatcher::onUserIdAvailable("first");
    ketrova::EventDispatcher::onUserIdAvailable("second");
  }).join();
  RunFrames(1);
  EXPECT_EQ(Join(ids, " "), "first");
  RunFrames(1);
  EXPECT_EQ(Join(ids, " "), "first second");
}

TEST_F(AdsTest, AnAdvertisementThatOutlastsTheWatchdogIsAnsweredOnce) {
  Start();
  sdk.answersYes = {"isRewardedAdAvailable"};
  AskForReward();
  RunSeconds(10);
  EXPECT_EQ(answers, Answers{});
  EndRewardedAd(true);
  EXPECT_EQ(answers, Answers{true});

  PressWatchButton(SceneObject::Create("Panel"));
  RunSeconds(10);
  EndRewardedAd(false);
  RunSeconds(10);
  EXPECT_EQ(answers, (Answers{true, false}));
  EXPECT_EQ(sdk.events,
            (std::vector<std::string>{"EVT_REWARDEDAD_SUCCESS groupID=0 TYPE=CallBoss LEVEL=0",
                                      "EVT_RWD_CallBoss groupID=0 LEVEL=0"}));
}

TEST_F(AdsTest, ARewardIsGivenBeforeItIsLogged) {
  Start();
  sdk.answersYes = {"isRewardedAdAvailable"};
  std::vector<std::string> loggedAtReward;
  RewardedAdRequest::Begin(
      SceneObject::Create("Panel"),
      {.type = RewardedAdType::BAG, .onReward = BindWeak([&] { loggedAtReward = sdk.events; })});
  RunFrames(2);
  EndRewardedAd(true);
  EXPECT_EQ(loggedAtReward, std::vector<std::string>{});
  EXPECT_EQ(sdk.events,
            (std::vector<std::string>{"EVT_REWARDEDAD_SUCCESS groupID=0 TYPE=BAG LEVEL=0",
                                      "EVT_RWD_BAG groupID=0 LEVEL=0"}));
}

struct RoomView : PracticeShootView {
  void PlayerRelive() override { fates.push_back(true); }
  void PlayerRealDead() override { fates.push_back(false); }

  Answers fates;
};

TEST_F(AdsTest, TheReliveOfferDecidesOnceWhileGameTimeStandsStill) {
  Start();
  sdk.answersYes = {"isRewardedAdAvailable"};
  const auto view = SceneObject::Create("View")->AddComponent<RoomView>();
  const auto offer = [&] {
    const auto panel = Instantiate(Resources::Template("UnPack/Dungeon/RelivePanel"));
    panel->GetComponent<ReliveAdController>()->Show(view);
    Time::SetScale(0);
    return panel;
  };
  for (const bool watched : {true, false}) {
    const auto panel = offer();
    panel->ComponentAt<Button>("Card/Watch")->Click();
    RunSeconds(3);
    EndRewardedAd(watched);
    EXPECT_FALSE(panel);
  }

  const auto panel = offer();
  RunSeconds(15);
  EXPECT_EQ(panel->ComponentAt<Text>("Card/Heart/Seconds")->text(), "0");
  const auto giveUp = panel->ComponentAt<Button>("Card/GiveUp");
  giveUp->Click();
  giveUp->Click();
  EXPECT_EQ(view->fates, (Answers{true, false, false}));
  EXPECT_EQ(Time::scale(), 1);
}

// The targets go on only once the level has its three bullets, and the count says so.
TEST_F(AdsTest, AWatchedReviveGivesTheBulletsBeforeTheTargetsGoOn) {
  Start();
  sdk.answersYes = {"isRewardedAdAvailable"};
  const Ref<SceneObject> layout = Spawn(R"(
ShootView: {bulletCount: Count}
children:
  Count: {Text: {}}
  Revive: {extends: results/revive}
)");
  const auto panel = layout->ComponentAt<ResurrectionPanel>("Revive");
  const auto count = layout->ComponentAt<Text>("Count");
  std::vector<std::string> steps;
  panel->OnFail(BindWeak([&] { steps.push_back("revived"); }),
                BindWeak([&] { steps.push_back("quit"); }));
  panel->OnShow();
  RunFrames();
  EventBus::Add(kPlay, BindWeak([&] { steps.push_back("play " + count->text()); }));
  panel->object()->ComponentAt<Button>("Card/Watch")->Click();
  RunSeconds(1);
  EndRewardedAd(true);
  EXPECT_EQ(steps, (std::vector<std::string>{"revived", "play 3"}));
  EXPECT_FALSE(panel->object()->activeSelf());
}

TEST_F(AdsTest, WithoutAnAdvertisementTheAnswerComesAfterTwoSeconds) {
  Start();
  AskForReward();
  RunSeconds(1.9f);
  EXPECT_EQ(answers, Answers{});
  RunSeconds(5);
  EXPECT_EQ(answers, Answers{false});
}

TEST_F(AdsTest, OnABlacklistedDeviceOnlyTheWatchdogAnswers) {
  sdk.device = "fiji";
  Start();
  AskForReward();
  PressWatchButton(SceneObject::Create("Panel"));
  RunSeconds(2.9f);
  EXPECT_EQ(answers, Answers{});
  RunSeconds(0.2f);
  EXPECT_EQ(answers, (Answers{false, false}));
  EXPECT_EQ(sdk.Count("setAdEnable"), 0);
}

TEST_F(AdsTest, AnAbandonedRequestNeitherShowsNorAnswers) {
  Start();
  const Ref<SceneObject> panel = SceneObject::Create("Panel");
  AskForReward();
  ads->CancelPlayRewardAd();
  EXPECT_TRUE(PressWatchButton(panel));
  EXPECT_FALSE(PressWatchButton(panel));
  RewardedAdRequest::Cancel(panel);
  EXPECT_TRUE(PressWatchButton(panel));
  DestroyNow(panel);

  sdk.answersYes = {"isRewardedAdAvailable"};
  RunSeconds(10);
  EXPECT_EQ(sdk.Count("showRewardedAd"), 0);
  EXPECT_EQ(answers, Answers{});
}

TEST_F(AdsTest, InterstitialsFollowLevelSkipSpacingAndPurchase) {
  Start();
  sdk.answersYes = {"isInterstitialAdAvailable"};
  EXPECT_TRUE(InterstitialIsRefused(InterstitialAdType::LEVEL_END));

  Prefs::SetInt("CURR_MAX_LEVEL", 1);
  ads->IsSkipNextINTER_Ad = true;
  EXPECT_TRUE(InterstitialIsRefused(InterstitialAdType::LEVEL_END));
  EXPECT_FALSE(InterstitialIsRefused(InterstitialAdType::LEVEL_END));
  EventAgent::TriggerInterstitialAdFailedToShow("", "", "no fill");
  RunFrames(1);
  EXPECT_EQ(answers.size(), 1);

  WallClock::Shift(60);
  EXPECT_TRUE(InterstitialIsRefused(InterstitialAdType::LEVEL_BEGIN));
  EXPECT_FALSE(InterstitialIsRefused(InterstitialAdType::LEVEL_END));
  AdManager::SetNoForcedAds(1);
  EXPECT_TRUE(InterstitialIsRefused(InterstitialAdType::LEVEL_END));
}

TEST_F(AdsTest, AWonLevelIsFollowedByAnInterstitialUnlessItWasTimed) {
  TestTables().ChallengeData.Put({.ID = 2, .ConstraintType = 1});
  Start();
  sdk.answersYes = {"isInterstitialAdAvailable"};
  EventBus::Broadcast("BATTLE_END", 2);
  RunSeconds(1);
  EXPECT_EQ(sdk.Count("showInterstitialAd"), 0);
  EventBus::Broadcast("BATTLE_END", 1);
  RunSeconds(1);
  EXPECT_EQ(sdk.Count("showInterstitialAd"), 1);
  EXPECT_EQ(Prefs::GetInt("CURR_MAX_LEVEL"), 2);
}

TEST_F(AdsTest, ALateBannerIsClosedUntilTheRemovalRunsOut) {
  Start();
  AdManager::SetNoForcedBanner(1);
  AdManager::SetRemoveBannerTime(pellam::Utils::timestamp() - 86399);
  EventAgent::TriggerBannerLoaded("", "", 640, 90);
  RunFrames(1);
  EXPECT_EQ(sdk.Count("hideBanner"), 1);

  WallClock::Shift(1);
  Scenes::activeChanged("Splash", "Game");
  EXPECT_EQ(sdk.Count("hideBanner"), 1);
  EXPECT_FALSE(AdManager::NoForcedBanner());
}

TEST_F(AdsTest, ANewDayResetsBothRoomBattleCounters) {
  Orv::Data::PlayerProxy::instance().SetMaxLevelPractice(3);
  ExpectError("usr.bin");
  tarsk::CSAdManager& gate = tarsk::CSAdManager::Instance();
  Profile().SetTodayTime(WallClock::Today().ToString());
  Profile().SetTodayCount(5);
  Profile().SetTodayUpgradeAdCount(10);
  EXPECT_FALSE(gate.CanPlayTodayGoldAD() || gate.CanPlayUpgradeAD());

  WallClock::Shift(86400);
  EXPECT_TRUE(gate.CanPlayUpgradeAD());
  Profile().SetTodayTime(WallClock::Today().ToString());
  EXPECT_TRUE(gate.CanPlayTodayGoldAD());
}

}  // namespace

namespace rooms {

TEST_F(AdsTest, TheGoldBoxPaysFourTimesItsGoldOnlyForAWatchedAdvertisement) {
  Start();
  Profile().SetDollars(0, "test");
  const auto screen = Instantiate(Resources::Template("Unpack/Dungeon/SettlementPanelPractice"));
  const auto box = screen->ComponentAt<OpenGoldBoxCtrl>("Body");
  RunFrames(2);
  box->golds = 25;
  int handedOver = 0;
  box->OnReceivedGolds = BindWeak([&] { ++handedOver; });
  const auto four = screen->ComponentAt<Button>("Body/Four");
  four->Click();
  RunSeconds(4);
  EXPECT_EQ(Profile().dollars(), 0);
  EXPECT_TRUE(four->interactable());
  sdk.answersYes = {"isRewardedAdAvailable"};
  four->Click();
  four->Click();
  RunSeconds(1);
  EndRewardedAd(true);
  RunSeconds(1.5f);
  EXPECT_EQ(Profile().dollars(), 100);
  EXPECT_EQ(screen->ComponentAt<Text>("Body/Card/Gold/Amount")->text(), "100");
  EXPECT_EQ(handedOver, 0);
  RunSeconds(1);
  EXPECT_EQ(handedOver, 1);
}

TEST_F(AdsTest, DailyGoldCountsItsStepsAndStartsAgainTheNextDay) {
  Start();
  sdk.answersYes = {"isRewardedAdAvailable"};
  Orv::Data::PlayerProxy::instance().SetMaxLevelPractice(3);
  ExpectError("usr.bin");
  Profile().SetTodayCount(0);
  Profile().SetTodayTime("");
  const auto panel = Instantiate(Resources::Template("UnPack/Dungeon/DailyGoldPanel"));
  RunFrames(2);
  const auto watch = [&] {
    panel->ComponentAt<Button>("Card/Watch")->Click();
    RunSeconds(1);
    EndRewardedAd(true);
  };
  const auto done = [&](std::string_view cell) {
    return panel->At(Format("Card/Steps/{0}/Done", cell))->activeSelf();
  };
  watch();
  watch();
  EXPECT_TRUE(done("One") && done("Two"));
  EXPECT_FALSE(done("Three"));
  EXPECT_TRUE(panel->At("Card/Steps/Three/Now")->activeSelf());
  EXPECT_FLOAT_EQ(panel->ComponentAt<Slider>("Card/Progress")->value(), 0.5f);
  for (int more = 0; more < 3; ++more) watch();
  EXPECT_EQ(Profile().TodayCount(), 5);
  EXPECT_FLOAT_EQ(panel->ComponentAt<Slider>("Card/Progress")->fill(), 1);
  EXPECT_FALSE(tarsk::CSAdManager::Instance().CanPlayTodayGoldAD());
  EXPECT_EQ(Profile().TodayTime(), WallClock::Today().ToString());
  WallClock::SetVirtual(1767268800 + 24 * 3600);
  EXPECT_TRUE(tarsk::CSAdManager::Instance().CanPlayTodayGoldAD());
  EXPECT_EQ(Profile().TodayCount(), 0);
}

TEST_F(AdsTest, TheLobbyShowsEachMachineGunInItsPose) {
  using Type = WeaponExhibitionData::ExhibitionModelType;
  EXPECT_EQ(WeaponExhibitionData::GetModelData(41, Type::MainPanelBuy).scale, Vec3::One() * 0.9f);
  EXPECT_EQ(WeaponExhibitionData::GetModelData(40, Type::MainPanelBuy).scale, Vec3::One());
  EXPECT_EQ(WeaponExhibitionData::GetModelData(1000, Type::MainPanelExhibition).scale, Vec3::One());
  EXPECT_EQ(WeaponExhibitionData::GetModelData(39, Type::MainPanelBuy).scale, Vec3());
  ExpectError("Model data error:weaponId:39::MainPanelBuy");
}

}  // namespace rooms
