/*
 * Checks that stamina grows with the time away, one point for 1800 s, up to 5. LaunchAfter writes
 * a count and a time stamp, and Launch replaces the component with a new one, which works out the
 * credit and reports it through OnChange into `shown`. The clock is virtual, so the countdowns
 * come out to the second.
 */
#include "engine/system/prefs.h"
#include "engine/system/wall_clock.h"
#include "game/app/util/utils.h"
#include "game/data/profile/player.h"
#include "game/results/physical_contrl.h"
#include "support/engine_test.h"

namespace {

class StaminaTest : public EngineTest, public Object {
 protected:
  StaminaTest() { WallClock::SetVirtual(1767268800); }

  void Launch() {
    DestroyNow(host);
    host = SceneObject::Create("Global");
    host->AddComponent<PhysicalContrl>()->OnChange.Add(
        BindWeak([this](int value, const std::string& text, bool missing) {
          shown = missing ? Format("{0} {1}", value, text) : ToString(value);
        }));
    RunFrames();
  }

  void LaunchAfter(int stored, int secondsAway) {
    Profile().SetHp(stored);
    Prefs::SetLong("CURR_TIMESTAMP", Orv::Util::Utils::GetCurrentTimeUnix() - secondsAway);
    Launch();
  }

  Ref<SceneObject> host;
  std::string shown;
};

// Now, after 2038, when the seconds pass what 32 bits hold, and at the last time the clock shows.
TEST_F(StaminaTest, TimeAwayIsCreditedOnce) {
  // 3700 s give two points and leave 100 s, so 28:20 remain; 7200 s would lift 3 to 7 but stop at
  // 5, which shows no countdown; a stamp 5000 s ahead gives nothing and starts a full 30:00.
  const std::tuple<int, int, std::string> cases[] = {
      {2, 3700, "4 28:20"}, {3, 7200, "5"}, {1, -5000, "1 30:00"}, {0, 1201, "0 09:59"}};
  for (const double clock : {1767268800.0, 2208988800.0, 9.2e18}) {
    WallClock::SetVirtual(clock);
    for (const auto& [stored, secondsAway, expected] : cases) {
      LaunchAfter(stored, secondsAway);
      EXPECT_EQ(shown, expected) << clock;
      // A second launch must find the credit already booked and add nothing.
      Launch();
      EXPECT_EQ(shown, expected) << clock;
    }
  }
}

// A stamp from the first or the last of the times that the file can hold.
TEST_F(StaminaTest, AStampAtEitherEndOfTimeIsTakenAsTheClocksNearest) {
  for (const auto& [stamp, expected] : {std::pair{-INT64_MAX, "5"}, {INT64_MAX, "2 30:00"}}) {
    Profile().SetHp(2);
    Prefs::SetLong("CURR_TIMESTAMP", stamp);
    Launch();
    EXPECT_EQ(shown, expected) << stamp;
  }
}

TEST_F(StaminaTest, AFailureKeepsThePointsRegainedWhileAway) {
  // 5390 s give two points and 1790 s towards the next, so 3 are held with 10 s to go; taking one
  // leaves 2, and the third returns after those 10 s.
  LaunchAfter(1, 3600 + 1790);
  PhysicalContrl::TakePoint();
  EXPECT_EQ(Profile().hp(), 2);
  RunSeconds(10.5f);
  EXPECT_EQ(shown, "3 30:00");
  PhysicalContrl::Refill();
  RunSeconds(2);
  EXPECT_EQ(Profile().hp(), 5);
}

TEST_F(StaminaTest, QuittingTheVeryFirstLevelCostsOnePoint) {
  PhysicalContrl::ForfeitPoint();
  EXPECT_EQ(Profile().hp(), 4);
}

}  // namespace
