#include "game/devtools/overlays.h"

#include "engine/input/input.h"
#include "engine/system/prefs.h"
#include "game/app/device/detect_hardware.h"
#include "game/app/framework/core.h"
#include "game/devtools/dev_skin.h"
#include "game/services/contrast_test.h"

namespace {

// Counts one frame; at the end of each period of real time the rate becomes that period's count.
void CountFrame(int& accumulated, float& nextPeriod, int& currentFps, float period) {
  ++accumulated;
  if (Time::real() > nextPeriod) {
    currentFps = static_cast<int>(static_cast<float>(accumulated) / period);
    accumulated = 0;
    nextPeriod += period;
  }
}

}  // namespace

namespace tarsk {

REGISTER_COMPONENT(FPSCtrl);

void FPSCtrl::Describe(Type<FPSCtrl>& type) {
  type.Extends<ImmediateView>().Field("keep", &FPSCtrl::keep);
}

void FPSCtrl::Start() {
  if (!keep) return Destroy(this);
  devtools::UseKitSkin();
  // The first period starts now: one that ended long ago would take many frames to catch up with.
  nextPeriod_ = Time::real() + fpsMeasurePeriod;
}

void FPSCtrl::Update() { CountFrame(accumulated_, nextPeriod_, currentFps_, fpsMeasurePeriod); }

void FPSCtrl::OnInterface(ImmediateUi& ui) {
  ui.color = Color::Red();
  ui.fontSize = 30;
  const End_Device tier = OrvCore::Core::hardware ? OrvCore::Core::hardware->performance
                                                  : DetectHardware::Instance().performance;
  ui.Label(
      {0, 100, 400, 200},
      Format(devtools::Say(devtools::DevText::FrameRate), currentFps_, std::string(EnumName(tier))),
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
  const int group = Prefs::GetInt(pellam::ContrastTest::CONTRAST_TEST_KEY(), -1);
  if (group < 1) return;
  ui.fontSize = 30;
  ui.Label({0, 0, 200, 100}, Format(devtools::Say(devtools::DevText::GroupVersion), group),
           "Group");
}

void ShootFps::Start() {
  inited_ = true;
  nextPeriod_ = Time::real() + fpsMeasurePeriod;
  allFps.clear();
  accumulated_ = 0;
  currentFps_ = 0;
}

void ShootFps::Update() {
  if (!inited_) return;
  CountFrame(accumulated_, nextPeriod_, currentFps_, fpsMeasurePeriod);
  allFps.push_back(currentFps_);
}

int ShootFps::End() {
  if (!std::exchange(inited_, false) || allFps.empty()) return 0;
  long long sum = 0;
  for (const int sample : allFps) sum += sample;
  return static_cast<int>(static_cast<double>(sum) / static_cast<double>(allFps.size()) + 0.5);
}
