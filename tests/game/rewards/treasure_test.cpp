#include "game/app/app.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/treasure/energon_item.h"
#include "game/rewards/treasure/treaseure_manager.h"
#include "game/rewards/treasure/treasure_award_controller.h"
#include "game/rewards/treasure/treasure_box_ctrl.h"
#include "rewards_fixture.h"

namespace {

using Orv::Data::PlayerProxy;
using Orv::Data::ShootPhase;

// A weapon treasure of 10 fragments a box, in a group with mates and treasures.
class TreasureTest : public RewardsTest {
 protected:
  TreasureTest() {
    pellam::ContrastTest::OverrideMetas(std::vector<int>{7});
    pellam::ContrastTest::Init(25);
    AddWeapon(kGun, kFull);
    Profile().SetWeaponInStock(kGun);
    TestTables().TreasureBox.Put({.id = 1,
                                  .exchangeCount1 = 10,
                                  .exchangeCount2 = 25,
                                  .exchangeCount3 = 45,
                                  .fragmentCount1 = 10,
                                  .fragmentCount2 = 10,
                                  .fragmentCount3 = 10,
                                  .gunID = kGun,
                                  .orderIndex = 2});
  }

  ~TreasureTest() override { pellam::ContrastTest::OverrideMetas(std::nullopt); }

  // Runs a box's screen until it offers to close or hands the weapon over.
  Ref<TreasureAwardController> Open(int gunID, int box) {
    const auto screen = CreateObject<TreasureAwardController>("UnPack/TreasureCanvas");
    screen->OpenBox(gunID, kPays, box);
    RunSeconds(3);
    return screen;
  }

  static constexpr int kGun = 7;
  static constexpr int kFull = 30;
  static constexpr int kPays = 10;
};

TEST_F(TreasureTest, MedalsCountAsStarsAndCrowns) {
  for (const auto& [level, medal] : {std::pair{1, ShootPhase::Copper},
                                     {2, ShootPhase::Silver},
                                     {3, ShootPhase::Gold},
                                     {4, ShootPhase::Crown},
                                     {5, ShootPhase::Fail}})
    PlayerProxy::instance().RaiseMedal(level, medal);
  TreaseureManager& manager = TreaseureManager::Instance();
  manager.Init();
  EXPECT_EQ(manager.CurStarCount, 9);
  EXPECT_EQ(manager.CurCrownCount, 1);
}

TEST_F(TreasureTest, TheFirstTreasureIsTheFirstByOrderThatIsNotYetWon) {
  AddWeapon(8, kFull);
  Profile().SetWeaponInStock(8);
  TestTables().TreasureBox.Put({.id = 2, .gunID = 8, .orderIndex = 1});
  // A prize that the profile does not know can never be handed over.
  TestTables().TreasureBox.Put({.id = 3, .gunID = 99, .orderIndex = 0});
  TreaseureManager& manager = TreaseureManager::Instance();
  manager.Init();
  EXPECT_EQ(manager.GetFirstTreasure()->gunID, 8);
  Profile().SetWeaponOwn(8);
  manager.Init();
  EXPECT_EQ(manager.GetFirstTreasure()->gunID, kGun);
}

TEST_F(TreasureTest, ABoxFillsFromItsStartToItsPrice) {
  EXPECT_FLOAT_EQ(TreasureBoxCtrl::Fill(18, 10, 25), 8.0f / 15);
  EXPECT_FLOAT_EQ(TreasureBoxCtrl::Fill(18, 25, 45), -7.0f / 20);
  EXPECT_EQ(SetBit(2, 3), 7);
  EXPECT_EQ(ClearBit(0, 7), 6);
  EXPECT_EQ(CheckBit(5, 2), 1);
  EXPECT_EQ(CheckBit(5, 33), 0);
}

TEST_F(TreasureTest, ClosingPaysTheBoxOnceAndMarksIt) {
  Profile().SetFragmentCounts(kGun, 5);
  Profile().SetTreasureState(kGun, 3);
  const auto screen = Open(kGun, 3);
  const auto close = screen->object()->ComponentAt<Button>("Collect");
  close->Click();
  close->Click();
  RunFrames();
  EXPECT_EQ(Profile().GetFragmentCounts(kGun), 15);
  EXPECT_EQ(Profile().GetTreasureState(kGun), 7);
  // The lobby comes back and shows the gained weapon.
  EXPECT_TRUE(Scenes::FindComponent<UIBookMarkPanel>());
  EXPECT_TRUE(Scenes::Find("UIGetTips(Clone)"));
}

TEST_F(TreasureTest, AWeaponThatIsCompleteIsHandedOverWithWhatPassesTheSet) {
  for (const int held : {25, kFull}) {
    Profile().SetWeaponInStock(kGun);
    Profile().SetFragmentCounts(kGun, held);
    Profile().SetTreasureState(kGun, 0);
    const auto screen = Open(kGun, 1);
    EXPECT_FALSE(screen->object()->At("Collect")->activeSelf());
    EXPECT_TRUE(Profile().IsWeaponOwn(kGun));
    EXPECT_EQ(Profile().GetFragmentCounts(kGun), held + kPays - kFull);
    EXPECT_EQ(Profile().GetTreasureState(kGun), 1);
    const auto handOver = Scenes::Find("ModelShowPanel(Clone)");
    ASSERT_TRUE(handOver);
    DestroyNow(handOver);
    DestroyNow(screen->object());
  }
}

TEST_F(TreasureTest, AMateTreasureRecordsWhatItAddsAndStopsAtTheSet) {
  TestTables().Language.Put({.id = 9501, .en = "Scope"});
  TestTables().MateEquipment.Put({.ID = 501, .maxFragmentCount = 10, .name = "9501"});
  TestTables().TreasureBox.Put({.id = 4, .gunID = 501, .treasureDropType = 1});
  Profile().AddEquipmentFragments(501, 8);
  const auto screen = CreateObject<TreasureAwardController>("UnPack/TreasureCanvas");
  screen->OpenBox(501, 5, 1);
  RunSeconds(3);
  UIManager::Gains().UIGetItems.clear();
  screen->object()->ComponentAt<Button>("Collect")->Click();
  EXPECT_EQ(Profile().GetEquipmentFragments(501), 10);
  EXPECT_TRUE(Scenes::Find("UIGetTips(Clone)"));
}

TEST_F(TreasureTest, ABoxWithoutItsTreasureBringsTheLobbyBack) {
  const auto screen = CreateObject<TreasureAwardController>("UnPack/TreasureCanvas");
  screen->OpenBox(123, kPays, 1);
  ExpectError("OpenBox");
  RunFrames();
  EXPECT_FALSE(screen);
  EXPECT_TRUE(Scenes::FindComponent<UIBookMarkPanel>());
}

}  // namespace

namespace {

using MarkerTest = RewardsTest;

TEST_F(MarkerTest, TheMarkerSitsOverTheRaisedHitPoint) {
  const auto eye = Spawn("Camera: {fieldOfView: 60}")->GetComponent<Camera>();
  const auto marker =
      CreateObject("hud/energon_marker")->ComponentInChildren<EnergonItem>(Search::All);
  marker->mCamera = eye;
  marker->PalyFloatAni({0, -1, 10});
  RunSeconds(0.2f);
  EXPECT_EQ(marker->object()->localPosition(), Vec3());
  const Vec3 corner = eye->ViewportToWorld({1, 1, 10});
  EXPECT_NEAR(marker->PlaceOf(corner).x, marker->width / 2, 0.01f);
  EXPECT_NEAR(marker->PlaceOf(corner).y, marker->Height / 2, 0.01f);
  RunSeconds(2);
  EXPECT_TRUE(marker->object()->activeSelf());
}

}  // namespace
