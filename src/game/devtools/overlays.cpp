/*
 * Three debugging aids for frame rate and test group. The two views draw from their interface
 * callback on top of the scene, while ShootFps draws nothing and only gathers samples between its
 * Start and End. Both frame rate classes feed a counter of their own once a frame and read its
 * current value.
 */
#include "game/devtools/overlays.h"

#include "engine/input/input.h"
#include "engine/system/prefs.h"
#include "game/app/device/detect_hardware.h"
#include "game/app/framework/core.h"
#include "game/devtools/dev_skin.h"
#include "game/services/contrast_test.h"

namespace tarsk {

REGISTER_COMPONENT(FPSCtrl);

void FPSCtrl::Describe(Type<FPSCtrl>& type) {
  type.Extends<ImmediateView>().Field("keep", &FPSCtrl::keep);
}

void FPSCtrl::Start() {
  if (!keep) return Destroy(this);
  devtools::UseKitSkin();
  // The first period starts now: one that ended long ago would take many frames to catch up with.
  counter_.Begin(fpsMeasurePeriod);
}

void FPSCtrl::Update() { counter_.Count(); }

void FPSCtrl::OnInterface(ImmediateUi& ui) {
  ui.color = Color::Red();
  ui.fontSize = 30;
  // Core may have no hardware record, in which case the tier found by DetectHardware is shown.
  const End_Device tier = OrvCore::Core::hardware ? OrvCore::Core::hardware->performance
                                                  : DetectHardware::Instance().performance;
  ui.Label({0, 100, 400, 200},
           Format(devtools::Say(devtools::DevText::FrameRate), counter_.current,
                  std::string(EnumName(tier))),
           "FrameRate");
}

}  // namespace tarsk

REGISTER_COMPONENT(ShowABTestCtrl);

void ShowABTestCtrl::Describe(Type<ShowABTestCtrl>& type) {
  type.Extends<ImmediateView>().Field("mShowGui", &ShowABTestCtrl::mShowGui);
}

void ShowABTestCtrl::OnInterface(ImmediateUi& ui) {
  if (Input::touchCount() >= 3) mShowGui = true;
  if (!mShowGui) return;
  // The default of -1 stands for no stored group. It fails the test below, as 0 does, so only
  // groups from 1 up are drawn.
  const int group = Prefs::GetInt(pellam::ContrastTest::CONTRAST_TEST_KEY(), -1);
  if (group < 1) return;
  ui.fontSize = 30;
  ui.Label({0, 0, 200, 100}, Format(devtools::Say(devtools::DevText::GroupVersion), group),
           "Group");
}

void ShootFps::Start() {
  inited_ = true;
  counter_.Begin(fpsMeasurePeriod);
  allFps.clear();
}

void ShootFps::Update() {
  if (!inited_) return;
  counter_.Count();
  allFps.push_back(counter_.current);
}

int ShootFps::End() {
  // Clearing the flag here makes a second End return 0. The samples stay in allFps until the next
  // Start.
  if (!std::exchange(inited_, false) || allFps.empty()) return 0;
  long long sum = 0;
  for (const int sample : allFps) sum += sample;
  // Samples 59 and 60 give 59.5 + 0.5, cut to 60.
  return static_cast<int>(static_cast<double>(sum) / static_cast<double>(allFps.size()) + 0.5);
}
