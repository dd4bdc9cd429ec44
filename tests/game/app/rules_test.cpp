/*
 * Checks small rules of the game that stand on their own: device tiers, boss odds, the user
 * record, polygon tests, number and time helpers, and drags. Most are plain calls with values on
 * either side of a limit; only the drag test needs frames.
 */
#include "engine/input/input.h"
#include "engine/system/wall_clock.h"
#include "game/app/device/detect_hardware.h"
#include "game/app/global_data_source.h"
#include "game/app/input/drag_processor.h"
#include "game/app/kit/kit_utils.h"
#include "game/app/util/geometry.h"
#include "game/app/util/utils.h"
#include "support/engine_test.h"

namespace {

using AppRules = EngineTest;

TEST_F(AppRules, TheStartingTierFollowsTheDevicesFigures) {
  // The figures sit on the limits: 999 instead of 1000 drops a device to the low tier, 2501
  // instead of 2500 lifts it to the high one, and API-20 is low however good the rest is.
  const std::pair<DetectHardware::Facts, End_Device> cases[] = {
      {{false, "API-21 x", 1000, 2000, 1000}, End_Device::MiddleLowEnd},
      {{false, "API-20 x", 4000, 8000, 3000}, End_Device::LowEnd},
      {{false, "Linux", 999, 8000, 3000}, End_Device::LowEnd},
      {{false, "Linux", 4000, 8000, 2500}, End_Device::MiddleLowEnd},
      {{false, "API-30", 4000, 8000, 2501}, End_Device::HighEnd},
  };
  for (const auto& [facts, tier] : cases) EXPECT_EQ(DetectHardware(facts).performance, tier);
}

TEST_F(AppRules, ABossBlocksOthersUntilTheSixthLevelAndMissesMakeOneCertain) {
  GlobalDataSource sure;
  // At 99 every draw succeeds, yet the boss of the first call keeps the next four free, and the
  // sixth call brings another.
  for (const int boss : {1, 0, 0, 0, 0, 1}) EXPECT_EQ(sure.GetBossIDByRate(99), boss);
  GlobalDataSource never;
  int bosses = 0;
  // At -1 no draw can succeed, so the single boss in five calls comes from the run of misses.
  for (int level = 0; level < 5; ++level) bosses += never.GetBossIDByRate(-1);
  EXPECT_EQ(bosses, 1);
}

TEST_F(AppRules, TheRecordGivesTheRealScreenHeightFirst) {
  Screen::SetPixels(720, 1280);
  const std::string record = GlobalDataSource().BuildUserDataParam(3, "Win");
  // The size is static, so it is put back before the check.
  Screen::SetPixels(Screen::kWidth, Screen::kHeight);
  EXPECT_NE(record.find("#1280:720#"), std::string::npos) << record;
}

TEST_F(AppRules, TheTwoPolygonTestsDifferOnTheirEdges) {
  const Orv::Util::Polygon2D flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const Vec3 ground[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  const std::tuple<Vec2, bool, bool> cases[] = {
      {{5, 5}, true, true}, {{15, 5}, false, false}, {{0, 5}, false, true}, {{5, 10}, true, false}};
  for (const auto& [point, inFlat, onGround] : cases) {
    EXPECT_EQ(flat.PointInPolygon(point), inFlat);
    EXPECT_EQ(tarsk::Utils::IsPointInPolygon({point.x, 0, point.y}, ground), onGround);
  }
}

TEST_F(AppRules, AmountsVectorsAndTimes) {
  using namespace Orv::Util::Utils;
  EXPECT_EQ(Global::CurrencyScaleConversion(999999), "999999");
  EXPECT_EQ(Global::CurrencyScaleConversion(1234567), "1234.567K");
  // A full-width comma separates as well, and a fourth number is ignored. One part that is not a
  // number, as in the next line, makes the whole vector zero.
  EXPECT_EQ(ToVector3("1，2,3,4"), Vec3(1, 2, 3));
  EXPECT_EQ(ToVector3("1,x,3"), Vec3());
  WallClock::SetVirtual(86400, TimeSpan::Hours(8));
  // The clock stands at 08:00 local time. The first result is 86400 less the offset of 8 hours,
  // the second the 16 hours left until midnight, so both are 57600.
  EXPECT_EQ(GetCurrentTimeUnix(), 16 * 3600);
  EXPECT_EQ(GetRemainingTimeOfTheDay(), 16 * 3600);
}

TEST_F(AppRules, ADragEndsAtItsLastPointUnlessItIsUndone) {
  using Orv::Util::InputManager;
  const auto input = Spawn("InputManager: {}")->GetComponent<InputManager>();
  const auto trace = std::make_shared<std::string>();
  const auto note = [trace](char kind) {
    return Detached([](auto trace, auto kind, Vec3 at) { *trace += Format("{0}{1} ", kind, at.x); },
                    trace, kind);
  };
  input->SetEvent(note('?'), note('?'), note('?'));
  // Replaces the three handlers set before, so no question mark may turn up in the trace; the
  // empty one in the middle is allowed.
  input->SetEvent(note('s'), {}, note('e'));
  for (const bool undo : {false, true}) {
    Input::Press({10, 10});
    RunFrames();
    Input::Move({20, 10});
    RunFrames();
    // An undone drag gets no end call, so the second round adds only its start.
    if (undo) InputManager::UndoTouch();
    Input::Release();
    RunFrames(3);
  }
  EXPECT_EQ(*trace, "s10 e20 s10 ");
}

}  // namespace
