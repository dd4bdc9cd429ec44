/*
 * Gives the result-screen tests a common start: a session, the table rows that the screens look
 * up, and helpers to press a button or read a label by its path below a panel. Derived tests
 * change single rows or values on top of this. Both helpers go through panel->object(), so the
 * panel must still exist when they are called.
 */
#pragma once

#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/services/contrast_test.h"
#include "support/engine_test.h"
#include "support/tables.h"

// A penniless player of the built-in group who has just played level 4, whose stars are worth 100,
// 20 and 3 dollars.
class ResultsTest : public EngineTest, public Object {
 protected:
  static constexpr int kLevel = 4;

  ResultsTest() {
    pellam::ContrastTest::Init(25);
    Played(kLevel, kLevel);
    ExpectError("usr.bin");
    TestTables().Level.Put({.ID = kLevel, .coinsStar1 = 100, .coinsStar2 = 20, .coinsStar3 = 3});
    TestTables().ChallengeData.Put({.ID = kLevel});
    for (const int text : {60004, 60010, 80006, 80014, 80015}) AddText(text);
    for (const int first : {109001, 110001, 111001}) {
      for (int text = first; text < first + 15; ++text) AddText(text);
    }
    Profile().SetDollars(0, "test");
  }

  // The texts read the same for every id, so a test can check the numbers a screen writes but not
  // which text it chose.
  static void AddText(int id) { TestTables().Language.Put({.id = id, .en = "text"}); }

  static void Played(int level, int highest) {
    auto& proxy = Orv::Data::PlayerProxy::instance();
    proxy.create(0, 0, 0, 0, level, Hand::RightHand, GameMode::Play, GameType::TargetPractice,
                 false, 0);
    proxy.SetMaxlevel(highest);
  }

  static void Press(const Ref<Component>& panel, std::string_view button) {
    panel->object()->ComponentAt<Button>(button)->Click();
  }

  static std::string TextAt(const Ref<Component>& panel, std::string_view label) {
    return panel->object()->ComponentAt<Text>(label)->text();
  }
};
