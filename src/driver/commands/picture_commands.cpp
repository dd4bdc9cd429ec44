// The commands that draw: screenshots and the frame benchmark.

#include <sched.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "driver/commands.h"
#include "driver/run.h"
#include "driver/timing.h"
#include "driver/touch.h"
#include "engine/render/display.h"

namespace driver {
namespace {

int PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<int>(usage.ru_maxrss / 1024);
}

// To a microsecond.
double Microseconds(double milliseconds) { return std::round(milliseconds * 1000) / 1000; }

// The process's own clocks and counters, which tell a frame's work from a busy machine's doing.
struct Counters {
  // Processor time: this thread's, which gathers and issues the picture, and all threads'.
  double mainCpu = 0;
  double allCpu = 0;
  long pageFaults = 0;
  // Times that one of the process's threads was made to give up its core to another.
  long preempted = 0;

  static Counters Now() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID), ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID),
            usage.ru_minflt + usage.ru_majflt, usage.ru_nivcsw};
  }
  Counters Since(const Counters& before) const {
    return {mainCpu - before.mainCpu, allCpu - before.allCpu, pageFaults - before.pageFaults,
            preempted - before.preempted};
  }

  static double ClockMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
  }
};

// One frame of a benchmark: its time, and what went into it.
struct FrameTime {
  int frame = 0;
  // On the monotonic clock, to line the frame up with a profiler's samples.
  double started = 0;
  double all = 0;
  // Gathering and issuing the picture, and then waiting for the device to finish it.
  double issuing = 0;
  double waiting = 0;
  double drawing() const { return issuing + waiting; }
  Counters spent;
  int core = 0;
  DrawStats stats;
};

FrameTime TimeFrame(int frame) {
  FrameTime time{.frame = frame, .started = Counters::ClockMilliseconds(CLOCK_MONOTONIC)};
  const Counters before = Counters::Now();
  time.all = MillisecondsOf([&] {
    Run::current().Step([&] {
      time.issuing = MillisecondsOf([] {
        Display::DrawFrame(Run::current().options().width, Run::current().options().height);
      });
      time.waiting = MillisecondsOf(Display::Finish);
    });
  });
  time.spent = Counters::Now().Since(before);
  time.core = sched_getcpu();
  time.stats = Display::stats();
  return time;
}

Json Describe(const FrameTime& time) {
  Json entry = Json::Object();
  entry.Set("frame", time.frame);
  entry.Set("ms", Microseconds(time.all));
  entry.Set("drawing_ms", Microseconds(time.drawing()));
  entry.Set("issuing_ms", Microseconds(time.issuing));
  entry.Set("waiting_ms", Microseconds(time.waiting));
  entry.Set("main_cpu_ms", Microseconds(time.spent.mainCpu));
  entry.Set("all_cpu_ms", Microseconds(time.spent.allCpu));
  entry.Set("preempted", static_cast<int64_t>(time.spent.preempted));
  entry.Set("page_faults", static_cast<int64_t>(time.spent.pageFaults));
  entry.Set("core", time.core);
  entry.Set("triangles", time.stats.triangles);
  entry.Set("draw_calls", time.stats.drawCalls);
  entry.Set("covers_begun", time.stats.coversBegun);
  entry.Set("covers_laying", time.stats.coversLaying);
  entry.Set("started_ms", Microseconds(time.started));
  return entry;
}

// The slowest frames of a benchmark, slowest first, each with its number from the first and
// where its time went, so that work that comes every so many frames shows, and so does a frame
// that the machine slowed.
Json Slowest(std::vector<FrameTime> times) {
  constexpr size_t kSlowest = 10;
  const size_t kept = std::min(kSlowest, times.size());
  std::ranges::partial_sort(times, times.begin() + static_cast<std::ptrdiff_t>(kept),
                            std::ranges::greater{}, &FrameTime::all);
  Json slowest = Json(Json::Array());
  for (size_t at = 0; at < kept; ++at) slowest.Append(Describe(times[at]));
  return slowest;
}

void Draw() {
  Display::DrawFrame(Run::current().options().width, Run::current().options().height);
  Display::Finish();
}

// Drawing outside a frame compiles the shaders, and lets the display finish timing both ways of
// smoothing once it has begun to, as a running game would have done long ago: a benchmark times
// neither.
void WarmUp() {
  constexpr int kMostPictures = 4;
  Draw();
  for (int picture = 1; picture < kMostPictures && Display::choosingSmoother(); ++picture) Draw();
}

void Screenshot(const Arguments& arguments) {
  const std::string& file = arguments.Text(0);
  Snapshot picture;
  Run::current().Show([&] { picture = Display::Capture(); });
  // A script may name a folder that a fresh machine does not have yet.
  if (const auto folder = std::filesystem::path(file).parent_path(); !folder.empty())
    std::filesystem::create_directories(folder);
  picture.SavePng(file);
}

// What `bench` gathers of the frames that it times, and reports.
class BenchRecord {
 public:
  void Add(const FrameTime& time) {
    if (times_.size() < kFirstFrames) {
      first_.Append(Microseconds(time.all));
      firstTriangles_.Append(time.stats.triangles);
    }
    triangles_.push_back(time.stats.triangles);
    whole_.Add(time.all);
    logic_.Add(time.all - time.drawing());
    mainCpu_.Add(time.spent.mainCpu);
    allCpu_.Add(time.spent.allCpu);
    preempted_ += time.spent.preempted > 0;
    pageFaults_ += time.spent.pageFaults;
    most_.triangles = std::max(most_.triangles, time.stats.triangles);
    most_.drawCalls = std::max(most_.drawCalls, time.stats.drawCalls);
    times_.push_back(time);
  }

  Json Report() {
    const int frames = static_cast<int>(times_.size());
    Json report = Json::Object();
    report.Set("frames", frames);
    report.Set("logic_ms_p50", logic_.Percentile(0.5));
    report.Set("logic_ms_p99", logic_.Percentile(0.99));
    report.Set("frame_ms_p50", whole_.Percentile(0.5));
    report.Set("frame_ms_p99", whole_.Percentile(0.99));
    report.Set("first_frames_ms", std::move(first_));
    report.Set("first_frames_triangles", std::move(firstTriangles_));
    report.Set("slowest_frames", Slowest(std::move(times_)));
    report.Set("triangles", most_.triangles);
    std::ranges::nth_element(triangles_, triangles_.begin() + frames / 2);
    report.Set("triangles_p50", triangles_[frames / 2]);
    report.Set("draw_calls", most_.drawCalls);
    report.Set("peak_rss_mb", PeakMegabytes());
    const std::optional<Smoother> smoother = Display::smoother();
    report.Set("smoother", !smoother                          ? "not chosen"
                           : *smoother == Smoother::Processor ? "processor"
                                                              : "device");
    // What a busy machine moves less than the frame's time: the processor time that the frame
    // took.
    report.Set("main_cpu_ms_p50", mainCpu_.Percentile(0.5));
    report.Set("main_cpu_ms_p99", mainCpu_.Percentile(0.99));
    report.Set("all_cpu_ms_p50", allCpu_.Percentile(0.5));
    report.Set("all_cpu_ms_p99", allCpu_.Percentile(0.99));
    report.Set("preempted_frames", preempted_);
    report.Set("page_faults", static_cast<int64_t>(pageFaults_));
    return report;
  }

 private:
  // A view that has just come to rest works out what it may leave out in its first frames.
  static constexpr size_t kFirstFrames = 3;

  Timings logic_;
  Timings whole_;
  Timings mainCpu_;
  Timings allCpu_;
  DrawStats most_;
  int preempted_ = 0;
  long pageFaults_ = 0;
  Json first_ = Json(Json::Array());
  // How much they draw, against the frames after them: a standing eye's sets that are still being
  // picked show as more triangles.
  Json firstTriangles_ = Json(Json::Array());
  std::vector<int> triangles_;
  std::vector<FrameTime> times_;
};

void Bench(const Arguments& arguments) {
  const int frames = std::max(1, math::RoundToInt(arguments.Number(0) * Time::kFramesPerSecond));
  std::ofstream each;
  if (arguments.count() > 1) {
    each.open(arguments.Text(1));
    if (!each) throw ScriptError("cannot write the frames to '{0}'", arguments.Text(1));
  }
  WarmUp();
  BenchRecord record;
  for (int frame = 0; frame < frames; ++frame) {
    const FrameTime time = TimeFrame(frame);
    if (each.is_open()) each << Describe(time).Dump() << '\n';
    record.Add(time);
  }
  std::cout << record.Report().Dump() << std::endl;
}

// Where a drawn frame's time goes: each pass with its draws and triangles. The device is waited
// for at the end of every pass, so the sum is a little above what `bench` measures.
void BenchPasses(const Arguments& arguments) {
  const int frames = std::max(1, math::RoundToInt(arguments.Number(0) * Time::kFramesPerSecond));
  WarmUp();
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

// What the machine alone does to a frame's time: pieces of the same work, about as long as a
// drawn frame here, timed one after another on this thread as `bench` times frames, as many as it
// would time frames in S seconds. Each piece passes over a megabyte, more than a core keeps
// nearest, as a frame's copies of the picture do. Their spread is not the game's.
void BenchMachine(const Arguments& arguments) {
  constexpr int kPassesAPiece = 32;
  const int pieces = std::max(1, math::RoundToInt(arguments.Number(0) * Time::kFramesPerSecond));
  std::vector<uint32_t> words(1 << 18);
  for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<uint32_t>(i * 2654435761u);
  uint32_t sum = 0;
  Timings times;
  for (int piece = 0; piece < pieces; ++piece) {
    times.Measure([&] {
      for (int pass = 0; pass < kPassesAPiece; ++pass) {
        for (uint32_t& word : words) {
          sum += word * 3 + (word >> 3);
          word ^= sum;
        }
      }
    });
  }
  // Read, so that the work is done.
  volatile uint32_t kept = sum;
  static_cast<void>(kept);
  Json report = Json::Object();
  report.Set("pieces", pieces);
  report.Set("piece_ms_p50", times.Percentile(0.5));
  report.Set("piece_ms_p99", times.Percentile(0.99));
  std::cout << report.Dump() << std::endl;
}

// How soon a start shows something: the wall clock, in milliseconds since 1970, when the command
// starts (the libraries are loaded and the saves opened), once the title scene is loaded, once the
// first frame is drawn and once the title's login button can be tapped, and the game's own
// seconds until the button. In between it keeps to the clock as a window does: one frame drawn each
// time, after the frames that fell behind, and a wait when it is ahead. The caller knows when it
// launched.
void BenchStart(const Arguments& arguments) {
  constexpr float kLongestWait = 30;
  const auto now = [] {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
  };
  Run& run = Run::current();
  const double started = now();
  run.Boot();
  const double booted = now();
  // As a window's first picture.
  Display::Hurry();
  run.Step(Draw);
  const double firstFrame = now();
  int frames = 1;
  while (!FindTappable("Login")) {
    if (frames > kLongestWait * Time::kFramesPerSecond) {
      throw ScriptError("waited {0} s in vain for the login button", kLongestWait);
    }
    const int due = 1 + static_cast<int>((now() - firstFrame) * Time::kFramesPerSecond / 1000);
    if (due <= frames) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    for (; frames + 1 < due && !FindTappable("Login"); ++frames) run.Step();
    run.Step(Draw);
    ++frames;
  }
  Json report = Json::Object();
  report.Set("started_epoch_ms", std::round(started));
  report.Set("booted_epoch_ms", std::round(booted));
  report.Set("first_frame_epoch_ms", std::round(firstFrame));
  report.Set("button_epoch_ms", std::round(now()));
  report.Set("button_game_s", frames / static_cast<double>(Time::kFramesPerSecond));
  std::cout << report.Dump() << std::endl;
}

// Prints the name of the device that draws, as the driver reports it.
void BenchDevice(const Arguments& arguments) {
  Draw();
  std::cout << Display::deviceName() << std::endl;
}

// Who smooths whole pictures from now on: `device`, `processor`, or `auto` for the faster.
void UseSmoother(const Arguments& arguments) {
  const std::string& way = arguments.Text(0);
  if (way == "device") return Display::UseSmoother(Smoother::Device);
  if (way == "processor") return Display::UseSmoother(Smoother::Processor);
  if (way == "auto") return Display::UseSmoother(std::nullopt);
  throw ScriptError("a smoother is device, processor or auto, not '{0}'", way);
}

}  // namespace

REGISTER_COMMAND("screenshot", Screenshot);
REGISTER_COMMAND("smoother", UseSmoother);
REGISTER_COMMAND("bench-device", BenchDevice);
REGISTER_COMMAND("bench", Bench);
REGISTER_COMMAND("bench-passes", BenchPasses);
REGISTER_COMMAND("bench-machine", BenchMachine);
// It boots the game itself, to time the title scene.
REGISTER_SETUP_COMMAND("bench-start", BenchStart);

}  // namespace driver
