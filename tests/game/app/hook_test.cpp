/*
 * Tests Hook, a named slot for a call that one part makes and another supplies, first by itself
 * and then on the slots that the game declares. An empty slot does not crash: it logs its name and
 * returns a default value.
 */
#include "game/app/hook.h"

#include <gtest/gtest.h>

#include "game/app/boot/splash_view.h"
#include "game/app/global.h"
#include "game/app/global_data_source.h"
#include "game/app/sound/bg_music.h"
#include "game/services/store/ad_block_panel.h"
#include "support/engine_test.h"

namespace {

class HookTest : public EngineTest {};

int Twice(int value) { return 2 * value; }

TEST_F(HookTest, ASuppliedCallAnswersAndAMissingOneSaysSo) {
  // The name given here is what the error message repeats.
  Hook<int(int)> hook{"doubling"};
  EXPECT_FALSE(hook.installed());
  // With nothing installed the result is the zero value of int.
  EXPECT_EQ(hook(4), 0);
  ExpectError("Nothing supplies doubling");
  hook.Install(&Twice);
  EXPECT_EQ(hook(4), 8);
}

// The parts above the ground supply each call that the ground makes, before anything runs.
TEST_F(HookTest, EveryCallOfTheGroundIsSupplied) {
  // No test installs these, so each has to be filled by code that is merely linked in. An empty
  // one would otherwise show only as an error in play.
  EXPECT_TRUE(BGMusic::freeStage.installed());
  EXPECT_TRUE(SplashView::showGuideHand.installed());
  EXPECT_TRUE(SplashView::bankTempCurrency.installed());
  EXPECT_TRUE(Global::rewardWeaponSchedule.installed());
  EXPECT_TRUE(Global::readPresets.installed());
  EXPECT_TRUE(Global::keepStamina.installed());
  EXPECT_TRUE(GlobalDataSource::battleFigures.installed());
  EXPECT_TRUE(AdBlockPanel::giftPackWeapons.installed());
  EXPECT_TRUE(AdBlockPanel::returnToMap.installed());
  EXPECT_TRUE(AdBlockPanel::replayMap.installed());
  EXPECT_TRUE(Global::TipOfNoEnoughCoin.installed());
  EXPECT_TRUE(Global::CreateEffect.installed());
  EXPECT_TRUE(Global::CreateMountEffect.installed());
}

}  // namespace
