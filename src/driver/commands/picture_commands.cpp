// The commands that draw: screenshots and the frame benchmark.

#include <sys/resource.h>

#include <iostream>

#include "driver/commands.h"
#include "driver/run.h"
#include "driver/timing.h"
#include "engine/render/display.h"

namespace driver {
namespace {

int PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<int>(usage.ru_maxrss / 1024);
}

void Draw() {
  Display::DrawFrame(Run::current().options().width, Run::current().options().height);
  Display::Finish();
}

void Screenshot(const Arguments& arguments) {
  const std::string& file = arguments.Text(0);
  const Options& options = Run::current().options();
  Run::current().Step([&] { Display::DrawFrame(options.width, options.height); });
  Display::SavePng(file);
}

void Bench(const Arguments& arguments) {
  const int frames = std::max(1, math::RoundToInt(arguments.Number(0) * Time::kFramesPerSecond));
  // Drawing outside a frame compiles the shaders, which a running game would have done long ago.
  Draw();

  Timings logic;
  Timings whole;
  DrawStats most;
  for (int frame = 0; frame < frames; ++frame) {
    double drawing = 0;
    const double all =
        MillisecondsOf([&] { Run::current().Step([&] { drawing = MillisecondsOf(Draw); }); });
    whole.Add(all);
    logic.Add(all - drawing);
    most.triangles = std::max(most.triangles, Display::stats().triangles);
    most.drawCalls = std::max(most.drawCalls, Display::stats().drawCalls);
  }

  Json report = Json::Object();
  report.Set("frames", frames);
  report.Set("logic_ms_p50", logic.Percentile(0.5));
  report.Set("logic_ms_p99", logic.Percentile(0.99));
  report.Set("frame_ms_p50", whole.Percentile(0.5));
  report.Set("frame_ms_p99", whole.Percentile(0.99));
  report.Set("triangles", most.triangles);
  report.Set("draw_calls", most.drawCalls);
  report.Set("peak_rss_mb", PeakMegabytes());
  std::cout << report.Dump() << std::endl;
}

// Where a drawn frame's time goes: each pass with its draws and triangles. The device is waited
// for at the end of every pass, so the sum is a little above what `bench` measures.
void BenchPasses(const Arguments& arguments) {
  const int frames = std::max(1, math::RoundToInt(arguments.Number(0) * Time::kFramesPerSecond));
  Draw();
  Display::TimePasses(true);
  std::array<Timings, kRenderPassCount> times;
  DrawStats most;
  for (int frame = 0; frame < frames; ++frame) {
    Run::current().Step(Draw);
    const DrawStats stats = Display::stats();
    for (int pass = 0; pass < kRenderPassCount; ++pass) {
      times[pass].Add(stats.passes[pass].milliseconds);
      most.passes[pass].triangles =
          std::max(most.passes[pass].triangles, stats.passes[pass].triangles);
      most.passes[pass].drawCalls =
          std::max(most.passes[pass].drawCalls, stats.passes[pass].drawCalls);
    }
  }
  Display::TimePasses(false);

  Json report = Json::Object();
  for (int pass = 0; pass < kRenderPassCount; ++pass) {
    Json entry = Json::Object();
    entry.Set("ms_p50", times[pass].Percentile(0.5));
    entry.Set("ms_p99", times[pass].Percentile(0.99));
    entry.Set("draw_calls", most.passes[pass].drawCalls);
    entry.Set("triangles", most.passes[pass].triangles);
    report.Set(kRenderPassNames[pass], std::move(entry));
  }
  std::cout << report.Dump() << std::endl;
}

// Prints the name of the device that draws, as the driver reports it.
void BenchDevice(const Arguments& arguments) {
  Draw();
  std::cout << Display::deviceName() << std::endl;
}

}  // namespace

REGISTER_COMMAND("screenshot", Screenshot);
REGISTER_COMMAND("bench-device", BenchDevice);
REGISTER_COMMAND("bench", Bench);
REGISTER_COMMAND("bench-passes", BenchPasses);

}  // namespace driver
