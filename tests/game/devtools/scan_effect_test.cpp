/*
 * Spawns a camera with the scan effect and follows the distance of the scan as time runs, started
 * first by a direct call and then by a held key.
 */
#include "game/devtools/scan_effect.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

using devtools::ScanEffectController;

class ScanEffectTest : public EngineTest {};

TEST_F(ScanEffectTest, AScanRunsOutForTwoSecondsAndAHeldKeyRepeatsIt) {
  const auto eye = Spawn("{Camera: {}, ScanEffectController: {scanMat: {shader: unlit}}}");
  RunFrames();
  const auto scan = eye->GetComponent<ScanEffectController>();
  const auto camera = eye->GetComponent<Camera>();
  EXPECT_TRUE(camera->depthTexture);
  EXPECT_EQ(camera->imageEffect, scan->scanMat);
  EXPECT_FALSE(ScanEffectController::scanning());

  ScanEffectController::BeginScan();
  // The distance grows by 5 a second, so it is 5 here and 9.75 after 1.95 seconds. At 2 seconds
  // the scan ends and the distance returns to 0.
  RunSeconds(1);
  EXPECT_NEAR(scan->mDis, 5, 0.1f);
  EXPECT_NEAR(scan->scanMat->GetFloat(ScanEffectController::kScanDistance), scan->mDis, 0.1f);
  RunSeconds(0.95f);
  EXPECT_NEAR(scan->mDis, 9.75f, 0.1f) << "about 10 units before it ends";
  RunSeconds(0.1f);
  EXPECT_EQ(scan->mDis, 0);
  EXPECT_FALSE(ScanEffectController::scanning());

  Input::SetKey(Key::A, true);
  RunSeconds(2.5f);
  EXPECT_TRUE(ScanEffectController::scanning()) << "a held key starts the next at once";
  // Of the 2.5 seconds, the first scan takes 2, which leaves 0.5 * 5 = 2.5 for the second.
  EXPECT_NEAR(scan->mDis, 2.5f, 0.2f);
}

}  // namespace
