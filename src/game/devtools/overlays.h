#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/immediate.h"
#include "game/app/singleton.h"
#include "game/devtools/frame_rate_counter.h"

namespace tarsk {

// The frame rate, measured over half seconds of real time, and the device's tier, in red at the top
// left. It removes itself when it starts, unless a template sets `keep`.
class FPSCtrl : public ImmediateView {
 public:
  static void Describe(Type<FPSCtrl>& type);

  static constexpr float fpsMeasurePeriod = 0.5f;

  int fps() const { return counter_.current; }

  bool keep = false;

 private:
  void Start() override;
  void Update() override;
  void OnInterface(ImmediateUi& ui) override;

  devtools::FrameRateCounter counter_;
};

}  // namespace tarsk

// The stored A/B group, shown from the first touch of three or more fingers on.
class ShowABTestCtrl : public ImmediateView {
 public:
  static void Describe(Type<ShowABTestCtrl>& type);

  bool mShowGui = false;

 private:
  void OnInterface(ImmediateUi& ui) override;
};

// Averages the frame rate over a span: Start, Update once a frame, End.
class ShootFps : public Singleton<ShootFps> {
 public:
  static constexpr float fpsMeasurePeriod = 0.5f;

  void Start();
  void Update();
  // The mean of the samples, rounded half up; 0 when no span runs or the span took no samples.
  int End();

  bool inited() const { return inited_; }

  // One sample a call of Update: the frame rate of the last whole period.
  std::vector<int> allFps;

 private:
  bool inited_ = false;
  devtools::FrameRateCounter counter_;
};
