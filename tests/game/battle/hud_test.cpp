/*
 * Shows the battle's HUD parts and checks the texts, images and callbacks they produce. The
 * fixture fills the tables with one level and one shotgun, makes that gun the weapon in use and
 * registers a player as the current one. Tests then change the player or call a part directly, and
 * let engine time pass where an animation or countdown has to finish.
 */
#include "engine/messaging/event_bus.h"
#include "engine/render/camera.h"
#include "game/app/app.h"
#include "game/app/kit/object_pool.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/battle/hud/crown_access_info.h"
#include "game/battle/hud/magazine_clip_controller.h"
#include "game/battle/hud/ui_shoot_result.h"
#include "game/battle/items/enter_level_select_item_cell_ctrl.h"
#include "game/battle/overhead/haemal_strand.h"
#include "game/battle/panels/battle_normal_panel_ui_ctrl.h"
#include "game/battle/panels/frisbee_ui_panel_controller.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/battle/weapon_switch/bullet_reserve.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/util/utils.h"
#include "game/rewards/ui_fly_currency.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

constexpr auto kType = Global::WeaponType::Shotgun;

constexpr int kLevel = 7;
constexpr int kShotgun = 23;

class HudTest : public EngineTest {
 protected:
  HudTest() {
    TestTables().Level.Put({.ID = kLevel, .fittedWeapon = 2, .crownPower = 3});
    TestTables().ChallengeData.Put({.ID = kLevel, .ConstraintType = 2, .Condition = {30, 60, 90}});
    TestTables().Weapon.Put(
        {.id = kShotgun, .weaponType = 2, .clipCapcity = 2, .bulletLimit = 30, .restoreSpeed = 2});
    Orv::Data::PlayerProxy::instance().create(0, 0, 0, 0, kLevel, Hand::RightHand, GameMode::Play,
                                              GameType::TargetPractice, false, 0);
    Profile().SetWeaponOwn(kShotgun);
    Profile().SetWeaponInUse(kShotgun);
    Global::SetCurrLevel(kLevel);
    // The player already exists here, because default member initializers run before the
    // constructor's body.
    BattleDataSource::Instance().curPlayer = player;
    // Drops the errors logged during this setup, so that a test starts with an empty list.
    TakeErrors();
  }

  Ref<SceneObject> Show(std::string_view path) { return CreateObject(path, Spawn("Canvas: {}")); }

  Owned<PlayerInfo> player = MakeOwned<PlayerInfo>();
};

TEST(ScoreBarTest, ReachesAStarAtEachThresholdAndIsFullFromGoldOn) {
  const std::pair<int, float> kCases[] = {{-5, 0},   {0, 0},    {30, 125}, {45, 175},
                                          {60, 225}, {90, 325}, {500, 325}};
  for (const std::vector<int>& thresholds :
       {std::vector{30, 60, 90}, std::vector{30, 60, 90, 120}}) {
    // The bar is 325 pixels wide, with stars at 125, 225 and 325. Between stars it grows evenly:
    // 45 lies halfway from 30 to 60 and so gives 175. Scores outside the range are clamped, and a
    // fourth threshold of 120 does not move the bar.
    for (const auto& [score, pixels] : kCases) {
      EXPECT_NEAR(BattleNormalPanelUICtrl::ProgressFor(score, thresholds) * 325, pixels, 0.01f)
          << score;
    }
  }
}

struct Bonus {
  int granted;
  int used;
  int score;
};

class BulletBonusTest : public HudTest, public testing::WithParamInterface<Bonus> {};

TEST_P(BulletBonusTest, PaysTenForEachCountedBulletAndEndsTheMatchOnce) {
  player->initedArrowCnt = GetParam().granted;
  player->SetCurArrow(GetParam().used);
  Spawn("{}")->AddComponent<Tarsk::ObjectPool>();
  Spawn("Canvas: {}")
      ->AddComponent<UIMainController>()
      ->OpenControllerr<BattleNormalPanelUICtrl>(Tarsk::GlobalConstans::UITag::BattleNormal);
  const auto ends = std::make_shared<int>(0);
  BattleDataSource& battle = BattleDataSource::Instance();
  // The counter is a shared pointer handed over as an argument, so the callback holds no reference
  // to a local of the test.
  battle.matchEnd = Detached([](auto ends) { ++*ends; }, ends);

  battle.settlementBullet();
  // The repeated call must neither pay again nor end the match again. With 5 granted and 2 used,
  // the score stays at 3 times 10, or 30, and the end is reported once.
  battle.settlementBullet();
  RunSeconds(5);
  EXPECT_EQ(player->curScore(), GetParam().score);
  EXPECT_EQ(*ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Grants, BulletBonusTest,
                         testing::Values(Bonus{5, 2, 30}, Bonus{14, 2, 120}, Bonus{0, 9, 0},
                                         Bonus{PlayerInfo::kUnlimited, 2, 0}));

TEST_F(HudTest, AShotgunShowsItsClipOverItsReserveAndUnlimitedStaysUnlimited) {
  const auto magazine = Show("hud/magazine")->GetComponent<MagazineClipController>();
  const Ref<Text> count = magazine->object()->ComponentAt<Text>("Shotgun/Count");
  player->initedArrowCnt = 7;
  magazine->OnInit(Tables().GetChallengeDataByID(kLevel), kType, player);
  // The seven bullets are split into a full clip of 2 and a reserve of 5.
  EXPECT_EQ(count->text(), "2/5");
  magazine->ShowCurrBullets(1, 1);
  EXPECT_EQ(count->text(), "1/5");
  // A reward goes to the reserve and leaves the clip alone: 7 granted plus 2 makes 9, and the text
  // moves from 1/5 to 1/7.
  EXPECT_EQ(magazine->OnRewardBulltes(2), 9);
  EXPECT_EQ(count->text(), "1/7");

  player->initedArrowCnt = PlayerInfo::kUnlimited;
  magazine->OnInit(Tables().GetChallengeDataByID(kLevel), kType, player);
  // Unlimited is a marker and not an amount, so adding a reward must leave it unchanged.
  EXPECT_EQ(magazine->OnRewardBulltes(2), PlayerInfo::kUnlimited);
}

TEST_F(HudTest, EveryCrownPipThatShowsCanBeFilled) {
  const Ref<SceneObject> line = Show("hud/score_line");
  const auto crown = line->ComponentAt<CrownAccessInfo>("Crown");
  crown->Init(kLevel);
  // Three flights match the crownPower of 3 in the level's row.
  for (int i = 0; i < 3; ++i) {
    crown->PlayFlyAnimation(CreateObject("hud/energon", line));
    RunSeconds(1);
  }
  int shown = 0;
  for (const Ref<SceneObject>& pip : line->At("Crown/Energy")->children()) {
    shown += pip->activeSelf();
    // The comparison works both ways: a pip that shows must be lit, and a hidden one must not have
    // taken any of the energy.
    EXPECT_EQ(pip->At("Lit")->localScale().x > 0, pip->activeSelf());
  }
  EXPECT_EQ(shown, 3);
}

TEST_F(HudTest, ThePraiseFitsTheShotAndAMissHasNone) {
  const auto result = Show("hud/shot_result")->GetComponent<UIShootResult>();
  const Ref<Image> praise = result->object()->ComponentAt<Image>("Common/Praise");
  EXPECT_EQ(result->ShowRingNum(-1, 1, true, 1), 0);

  // Each case holds the number of hits, the ratio and the expected word. A single hit rises from
  // great to perfect when the ratio goes from 1 to 1.5, while two or three hits earn their word at
  // a ratio of 1. The last case leaves a word on screen, which gives the miss below something to
  // hide.
  const std::tuple<int, float, std::string> kCases[] = {
      {1, 1, "great"}, {1, 1.5f, "perfect"}, {0, 1, ""}, {2, 1, "wonderful"}, {3, 1, "perfect"}};
  for (const auto& [hits, ratio, word] : kCases) {
    EXPECT_GT(result->ShowRingNum(10, hits, true, ratio), 0);
    EXPECT_EQ(praise->activeAndEnabled() ? praise->sprite()->name() : "", word);
  }
  result->showMiss();
  EXPECT_FALSE(praise->activeAndEnabled());
}

TEST_F(HudTest, AnEdgeArrowPointsToTheRightSideEvenForATargetBehind) {
  const auto camera = Spawn("Camera: {fieldOfView: 50}")->GetComponent<Camera>();
  const auto place = [&](Vec3 point) {
    return FrisbeeUIPanelController::EdgePlace(point, *camera);
  };
  // The point is far above the view, but straight ahead from left to right, and it gets no arrow.
  EXPECT_FALSE(place({0, 500, 50}));
  EXPECT_EQ(place({-40, 0, 50}), Vec2(-305, 0));
  EXPECT_EQ(place({40, -500, 50}), Vec2(305, -284));
  // This target is behind the camera and to the left. Dividing -5 by its depth of -50 gives a
  // positive number, so a plain projection would put the arrow on the right edge.
  EXPECT_EQ(place({-5, 0, -50}), Vec2(-305, 0));
}

TEST_F(HudTest, AShieldLosesOneSegmentAHitAndGoesWithItsLast) {
  const auto model = Spawn("RoleHaemalStrandCtrl: {haemalStrandPos: ., bonePoint: .}")
                         ->GetComponent<RoleHaemalStrandCtrl>();
  model->Init(3);
  // The bar starts hidden, so the search has to include inactive objects.
  const Ref<SceneObject> bar = Scenes::FindComponent<HaemalStrandInfo>(Search::All)->object();
  EXPECT_FALSE(bar->activeSelf());

  model->OnBeingHit(2);
  RunSeconds(2);
  EXPECT_TRUE(bar->activeSelf());
  // Segments empty from the highest number down: after the first hit, segment 2 is empty while
  // segment 1 is still full.
  EXPECT_EQ(bar->ComponentAt<Image>("Back/1/Fill")->fill(), 1);
  EXPECT_EQ(bar->ComponentAt<Image>("Back/2/Fill")->fill(), 0);
  model->OnBeingHit(1);
  RunSeconds(2);
  EXPECT_FALSE(bar->activeSelf());
}

TEST_F(HudTest, BulletsComeBackWithTimeAndTheRestHasItsPrice) {
  const pellam::WeaponDefine& weapon = *Tables().GetWeaponByid(kShotgun);
  Profile().SetWeaponBulletCount(kShotgun, 9);
  Profile().OnBulletsRestore(kShotgun, pellam::Utils::timestamp() - 95);
  // Bullets return at 2 a minute, one every 30 seconds. The 95 seconds since the last restore give
  // 3, which takes 9 to 12, and leave 5 seconds over, so the next is due in 25.
  EXPECT_EQ(BulletReserve::Restore(weapon), 12);
  // Asking again at once must not pay for the same 95 seconds twice.
  EXPECT_EQ(BulletReserve::Restore(weapon), 12);
  EXPECT_EQ(BulletReserve::WaitText(weapon), "00:25");
  // The clip limit of 30 leaves 18 bullets to buy, and 594 is 33 for each of them.
  EXPECT_EQ(BulletReserve::RefillPrice(weapon, 12), 594);

  Profile().OnBulletsRestore(kShotgun, 0);
  // A restore time of 0 lies so far back that the gain would be huge, and the limit of 30 caps it.
  EXPECT_EQ(BulletReserve::Restore(weapon), 30);
}

TEST_F(HudTest, AnItemCellIsOnlySelectedWhenOwnedAndATimedItemEndsOnce) {
  constexpr int kSlowDown = 4;
  const auto atlas = Resources::Load<SpriteAtlas>("UI/ItemIconAtlas");
  const auto cell = Show("hud/item_cell")->GetComponent<EnterLevelSelectItemCellCtrl>();
  cell->InitData(kSlowDown, atlas);
  cell->object()->ComponentAt<Button>("Button")->Click();
  EXPECT_EQ(cell->selectItemID, 0);
  EventBus::Broadcast("ADSelectItem", kSlowDown);
  EXPECT_EQ(cell->selectItemID, kSlowDown);

  const auto ends = std::make_shared<int>(0);
  EventBus::Add("CANCEL_ANIM_SLOW_DOWN", Detached([](auto ends) { ++*ends; }, ends));
  cell->CountDown({});
  // Paused time must not count. The item is still active after 14 running seconds and has ended by
  // 18, although 5 more seconds passed during the pause.
  cell->OnPause(true);
  RunSeconds(5);
  cell->OnPause(false);
  RunSeconds(14);
  EXPECT_EQ(*ends, 0);
  RunSeconds(4);
  EXPECT_EQ(*ends, 1);
}

TEST_F(HudTest, ABurstOfIconsCallsBackOnceWhenTheLastHasArrived) {
  const auto burst = Show("hud/attribute_burst")->GetComponent<UIFlyCurrencyImprove>();
  const auto calls = std::make_shared<int>(0);
  burst->FlyCurrency({100, 900, 0}, Detached([](auto calls) { ++*calls; }, calls));
  // A second burst is requested while the first is in flight. Its callback would add 10, so the
  // final count of 1 shows that it was not called and that the first was called once.
  burst->FlyCurrency({}, Detached([](auto calls) { *calls += 10; }, calls));
  RunSeconds(1);
  EXPECT_TRUE(burst->isPlaying());
  RunSeconds(1);
  EXPECT_EQ(*calls, 1);
  // The icons made for the flight are gone again, which leaves the burst with a single child.
  EXPECT_EQ(burst->object()->childCount(), 1);
}

}  // namespace
