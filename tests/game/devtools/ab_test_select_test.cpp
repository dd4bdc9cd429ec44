/*
 * Tests the developer component that grants weapons and mate equipment. Grants of equipment go
 * into the shared profile and then ask the application to quit, but a grant that finds nothing to
 * give lets the game go on.
 */
#include "game/devtools/ab_test_select.h"

#include "engine/system/application.h"
#include "game/data/profile/player.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

class AbTestSelectTest : public EngineTest {
 protected:
  AbTestSelectTest() {
    TestTables().Weapon.Put({.id = 1, .isCommon = 1});
    // The sole row with isCommon 0, so it is not part of the catalogue; 2 counts as common just as
    // 1 does.
    TestTables().Weapon.Put({.id = 2, .isCommon = 0});
    TestTables().Weapon.Put({.id = 3, .isCommon = 2});
    TestTables().MateEquipment.Put({.ID = 10, .maxFragmentCount = 30});
    TestTables().MateEquipment.Put({.ID = 11, .maxFragmentCount = 20});
    TestTables().GameMate.Put({.ID = 0, .equipments = {10, 11}});
    TestTables().GameMate.Put({.ID = 1, .equipments = {}});
    // Equipment 99 has no row on purpose, to show that a gap does not stop the rest of the mate's
    // grant.
    TestTables().GameMate.Put({.ID = 2, .equipments = {11, 99}});
    // Without keep the component would remove itself once frames run.
    grants_ = Spawn("ABTestSelect: {keep: true}")->GetComponent<ABTestSelect>();
  }
  // The quit request belongs to the application and not to the fixture, so it is withdrawn before
  // it can reach the next test.
  ~AbTestSelectTest() override { Application::CancelQuit(); }

  Ref<ABTestSelect> grants_;
};

TEST_F(AbTestSelectTest, RemovesItselfUnlessKept) {
  const Ref<SceneObject> plain = Spawn("ABTestSelect: {}");
  RunFrames();
  // The component is gone while its object remains; a Ref to something destroyed tests as false.
  EXPECT_FALSE(plain->GetComponent<ABTestSelect>());
  EXPECT_TRUE(grants_);
}

TEST_F(AbTestSelectTest, OwnsTheCatalogueOnly) {
  grants_->GetAllWeapon();
  EXPECT_TRUE(Profile().IsWeaponOwn(1));
  EXPECT_FALSE(Profile().IsWeaponOwn(2));
  EXPECT_TRUE(Profile().IsWeaponOwn(3));
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(AbTestSelectTest, FillsTheMatesEquipmentAndEndsTheGame) {
  Profile().AddEquipmentFragments(11, 20);
  // -1 stands for all mates. Equipment 11 belongs to two of them and is already full, yet must not
  // pass its 20.
  grants_->UnLockMate(-1);
  EXPECT_EQ(Profile().GetEquipmentFragments(10), 30);
  EXPECT_EQ(Profile().GetEquipmentFragments(11), 20) << "a full one stays at its maximum";
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(AbTestSelectTest, WhatHasNoRowGrantsNothingAndTheGameGoesOn) {
  // Three ways to grant nothing: a mate without equipment, an equipment without a row, and a mate
  // without a row.
  grants_->UnLockMate(1);
  grants_->UnLockEquip(99, 5);
  grants_->UnLockMate(7);
  EXPECT_FALSE(Application::quitRequested());
  // An equipment without its row is passed over; the mate's others still come.
  grants_->UnLockMate(2);
  EXPECT_EQ(Profile().GetEquipmentFragments(11), 20);
  EXPECT_EQ(Profile().GetEquipmentFragments(99), 0);
  EXPECT_TRUE(Application::quitRequested());

  // Clears the request made by the mate above, so that the last check can be met just by
  // UnLockEquip.
  Application::CancelQuit();
  grants_->UnLockEquip(10, 5);
  EXPECT_EQ(Profile().GetEquipmentFragments(10), 5);
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
