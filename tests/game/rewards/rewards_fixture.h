#pragma once

#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/services/contrast_test.h"
#include "support/engine_test.h"
#include "support/tables.h"

// A player who has won level 1, whose three stars are worth 301 dollars, and has no money.
class RewardsTest : public EngineTest, public Object {
 protected:
  RewardsTest() {
    pellam::ContrastTest::Init(25);
    Orv::Data::PlayerProxy::instance().SetMaxlevel(1);
    ExpectError("usr.bin");
    TestTables().Level.Put({.ID = 1, .coinsStar1 = 100, .coinsStar2 = 100, .coinsStar3 = 101});
    Profile().SetDollars(0, "test");
  }

  // A weapon that costs 100, and that draws can complete.
  static void AddWeapon(int id, int fragments) {
    TestTables().Weapon.Put({.id = id,
                             .price = 100,
                             .isCommon = 1,
                             .orderNum = id,
                             .rewardFragmentCount = fragments,
                             .maxFragmentCount = fragments});
  }
};
