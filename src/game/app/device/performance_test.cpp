/*
 * Draws a mesh in batches at the end of a frame while BeginTest is set and the display is open,
 * and keeps running totals over the frames. Once the frame count passes _FrameNum, the test
 * switches itself off and hands its score to DetectHardware.
 */
#include "game/app/device/performance_test.h"

#include <chrono>

#include "engine/render/display.h"
#include "game/app/device/detect_hardware.h"

namespace {

constexpr int kMostBatches = 1000;
constexpr int kDrawsPerBatch = 100;
constexpr int kFrameBudgetMilliseconds = 24;
constexpr float kDistanceBehind = 10000;

}  // namespace

REGISTER_COMPONENT(PerformanceTest);

void PerformanceTest::Describe(Type<PerformanceTest>& type) {
  type.Field("mesh", &PerformanceTest::mesh)
      .Field("mat", &PerformanceTest::mat)
      .Field("BeginTest", &PerformanceTest::BeginTest)
      .Field("_FrameNum", &PerformanceTest::_FrameNum);
}

Task PerformanceTest::Run() {
  while (true) {
    co_await EndOfFrame();
    // Frames skipped here are not counted, so a closed display delays the test without shortening
    // it. The wait above comes first, so that an idle loop still gives up the frame.
    if (!BeginTest || !Display::isOpen()) continue;
    MeasureFrame();
    BeginTest = ++_FrameCount <= _FrameNum;
    if (!BeginTest) DetectHardware::Instance().ModifyPerformance_mesh(MeshScore);
  }
}

void PerformanceTest::MeasureFrame() {
  using namespace std::chrono;
  const Mat4 place = Mat4::Translate(Vec3::Back() * kDistanceBehind);
  const auto start = steady_clock::now();
  int64_t sum = 0;
  for (int batch = 0; batch < kMostBatches && sum <= kFrameBudgetMilliseconds; ++batch) {
    for (int draw = 0; draw < kDrawsPerBatch; ++draw) Display::DrawMeshNow(*mesh, mat, place);
    _TotalDrawTimes += kDrawsPerBatch;
    sum += duration_cast<milliseconds>(steady_clock::now() - start).count();
  }
  _TotalDrawMilliseconds += sum;
  // The floor of 1 prevents a division by zero when the draws took less than a millisecond.
  MeshScore = static_cast<float>(_TotalDrawTimes) / std::max<int64_t>(_TotalDrawMilliseconds, 1);
}
