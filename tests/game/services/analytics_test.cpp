/*
 * Drives level-end reporting and the contrast groups through their static entry points and
 * compares what arrives with exact text. The fixture installs a FakeSdk before a test body runs,
 * so what PyxExt logs ends up in sdk.events. The clock and the chosen group are shared state
 * outside the fixture, so each test sets the one it depends on first.
 */
#include "engine/system/wall_clock.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/util/utils.h"
#include "game/services/contrast_test.h"
#include "game/services/fake_sdk.h"
#include "game/services/pyx_ext.h"
#include "game/services/recording_replay.h"
#include "game/services/sdk/ketrova_proxy.h"
#include "support/engine_test.h"

namespace {

using pellam::ContrastTest;
using pellam::LevelResultType;
using pellam::PyxExt;

class AnalyticsTest : public EngineTest {
 protected:
  // The error that mentions usr.bin comes out of this setup. It is claimed here, after the calls
  // that raise it, so the tests start without it.
  AnalyticsTest() {
    ketrova::KetrovaProxy::Install(&sdk);
    Orv::Data::PlayerProxy::instance();
    ExpectError("usr.bin");
  }

  FakeSdk sdk;
};

TEST_F(AnalyticsTest, ALostLevelReportsItsMissionAndItsCause) {
  // The level is padded to five digits in each of the three events. The whole vector is compared,
  // so an extra event or another order fails too.
  PyxExt::LogLevelEnd(12, false, true, LevelResultType::NoBullet, 0);
  EXPECT_EQ(
      sdk.events,
      (std::vector<std::string>{
          "00012 fail", "lvl_00012_failed maxLevelID=0 groupID=0 Type=Boss_NoBullet bulletCount=0",
          "EventLevelEnd Success=False Level=00012 Type=Boss_NoBullet"}));
}

TEST_F(AnalyticsTest, ANewLevelCountsInTheDayWindowsThatAreOpen) {
  // A fixed clock makes timestamp() minus an age exact, which the one-second boundary below needs.
  WallClock::SetVirtual(1767268800);
  // A day is 86400 seconds and its last second still belongs to it: 86400 is day 1, 86401 is day
  // 2. The 0_2 window closes after 172800, 0_3 after 259200 and 0_7 after 604800, so 700000
  // matches none.
  const std::pair<int, std::string> cases[] = {{86400, "1 0_2 0_3 0_7"}, {86401, "2 0_2 0_3 0_7"},
                                               {200000, "3 0_3 0_7"},    {300000, "0_7"},
                                               {600000, "7 0_7"},        {700000, ""}};
  for (const auto& [age, expected] : cases) {
    Profile().SetTime(pellam::Player::TimeRecordType::FirstLogin, pellam::Utils::timestamp() - age);
    sdk.events.clear();
    PyxExt::LogLevelEnd(1, true, false, LevelResultType::Success, 3);
    std::vector<std::string> windows;
    for (const std::string& event : sdk.events) {
      // Cutting this tail and the EVT_ prefix leaves just the window's name, such as 0_2. Events
      // with another ending are ignored.
      const std::string tail =
          "_Day_PlayerLevel curLevel=1 groupID=0 curLevel=Int32 groupID=String";
      if (event.ends_with(tail)) windows.push_back(Replace(Replace(event, tail, ""), "EVT_", ""));
    }
    EXPECT_EQ(Join(windows, " "), expected) << age;
  }
}

TEST_F(AnalyticsTest, TheGroupDecidesTheSwitchesAndTheRecording) {
  const std::vector<pellam::ContrastTestItem> halves = {{.id = 1, .percent = 50},
                                                        {.id = 2, .percent = 50}};
  // The percentages add up in order and the upper bound is included: 50 is still group 1, 51 is
  // the first roll of group 2.
  EXPECT_EQ(ContrastTest::GroupIdForRoll(halves, 50), 1);
  EXPECT_EQ(ContrastTest::GroupIdForRoll(halves, 51), 2);

  // The same group is listed twice, first off and then on. The last check on the config expects it
  // to record.
  const auto config = RecordingReplay::FromJson(
      R"({"replay":[{"groupID":25,"enabled":0},{"groupID":25,"enabled":1}]})");
  ContrastTest::Init(7);
  ExpectError("Unknow constrast test group id:7");
  EXPECT_FALSE(ContrastTest::IsOpenTask() || config->IsRecording());

  // The config names only group 25, so this holds only if the draw gives a group that the config
  // records.
  ContrastTest::Init(ContrastTest::RandomGroupId());
  EXPECT_TRUE(ContrastTest::IsOpenTask() && config->IsRecording());
  // Overriding replaces the group's switches instead of adding to them: the treasure box opens and
  // the task closes.
  ContrastTest::OverrideMetas(std::vector{7});
  EXPECT_TRUE(ContrastTest::openTreasureBox() && !ContrastTest::IsOpenTask());
}

}  // namespace
