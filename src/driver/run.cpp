/*
 * Runs the game inside this process at a script's pace. The constructor sets the process-wide
 * state, such as seed, clock, device facts and screen size, and only then creates the launch. The
 * game boots at the first frame unless Boot came earlier, and each method that runs frames ends in
 * Step, which also records the frame for the on-screen check and throws on unexpected errors. Quit
 * takes the game down, and the destructor calls it too.
 */
#include "driver/run.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "desktop/frame_pacer.h"
#include "desktop/window.h"
#include "driver/commands.h"
#include "engine/assets/content.h"
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/render/gl/context.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/paths.h"
#include "engine/system/save_queue.h"
#include "engine/system/wall_clock.h"
#include "game/services/contrast_test.h"

namespace driver {
namespace {

// Set by the constructor and cleared by the destructor, so only one Run may live at a time.
// current() dereferences it unchecked: where there may be no Run, ask exists() first.
Run* currentRun = nullptr;

// The same well-equipped phone on every machine, so that a run repeats.
DeviceFacts ScriptedDevice() {
  return {.model = "Scripted Phone",
          .system = "Linux",
          .memoryMegabytes = 8192,
          .processor = "Scripted Processor",
          .processorCount = 8,
          .processorMegahertz = 2800,
          .graphicsName = "Scripted Graphics",
          .graphicsMegabytes = 2048};
}

// A slow disk's sync, by a delay drawn from the seed. The file steps are asked one at a time.
std::function<void()> SlowSync(const Options& options) {
  // A function that does nothing, not an empty std::function, which would throw when called.
  if (options.slowSyncMost <= 0) return [] {};
  // Shared, because copying a std::function copies its captures: all copies go on drawing from one
  // sequence.
  auto draw = std::make_shared<std::minstd_rand>(options.seed);
  return [=, least = options.slowSyncLeast, most = options.slowSyncMost] {
    // Both bounds are included, so 30 to 30 gives 30 each time.
    const int delay = std::uniform_int_distribution(least, most)(*draw);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
  };
}

// Counts the file steps under the data folder, slows their syncs and breaks the one that the
// options name.
void InjectFileFaults(const Options& options) {
  if (options.fileFault.empty() && options.fileSteps.empty() && options.slowSyncMost <= 0) return;
  const std::vector<std::string> fault = SplitNonEmpty(options.fileFault, '@');
  const std::string mode = fault.empty() ? "" : fault[0];
  // Without a fault this is 0, which no step matches because the first step is number 1.
  const int at = fault.size() == 2 ? ParseInt(fault[1]).value_or(0) : 0;
  // This folder and each step's path are made absolute and normal alike, so that a relative folder
  // such as ./saves still matches as a prefix.
  const std::string folder =
      std::filesystem::absolute(options.launch.dataFolder).lexically_normal();
  auto steps = std::make_shared<int>(0);
  Files::InjectFaults([=, log = options.fileSteps, slowSync = SlowSync(options)](
                          Files::Step step, const Files::Path& path) {
    const std::string file = std::filesystem::absolute(path).lexically_normal().string();
    if (!file.starts_with(folder)) return false;
    if (step == Files::Step::Sync) slowSync();
    const int number = ++*steps;
    if (!log.empty()) {
      std::ignore = Files::Append(
          log, Format("{0} {1} {2}\n", number, static_cast<int>(step), file.substr(folder.size())));
    }
    // The step is logged before this, so the log's last line names the step that ended the
    // process. SIGKILL cannot be caught, so no destructor runs.
    if (number == at && mode == "kill") std::raise(SIGKILL);
    // fail@3 answers true for step 3 alone, full@3 for 3, 4 and all later ones. Without the test
    // for at > 0, full with a number of 0 would hit every step.
    return mode == "full" ? number >= at && at > 0 : number == at;
  });
}

void TraceWrites(const Options& options) {
  if (options.writeTrace.empty()) return;
  SaveQueue::WatchWrites([trace = options.writeTrace](int64_t frames) {
    std::ignore = Files::Append(trace, Format("{0}\n", frames));
  });
}

}  // namespace

// Shows the run in a window, at normal speed.
struct Run::Viewer {
  explicit Viewer(desktop::PixelSize size) : window({.size = size, .interactive = false}) {}

  // Whether the next frame should be shown: frames that are catching up are not.
  bool AwaitFrame() {
    // When 3 frames are due, three calls answer false, false and true, and the fourth waits for
    // the pacer again.
    if (framesDue == 0) framesDue = pacer.WaitForFrames();
    if (!window.PumpEvents()) throw ScriptError("the window was closed");
    return --framesDue == 0;
  }

  desktop::Window window;
  desktop::FramePacer pacer;
  int framesDue = 0;
};

Run::Run(Options options) : options_(std::move(options)) {
  currentRun = this;
  Log::SetPrintLevel(options_.verbose ? LogLevel::Info : LogLevel::Warning);
  Frame::SetDeterministic(!options_.freeThreads);
  Random::Seed(options_.seed);
  pellam::ContrastTest::OverrideMetas(options_.metas);
  WallClock::SetVirtual(options_.clock);
  Device::SetFacts(ScriptedDevice());
  Screen::SetPixels(options_.width, options_.height);
  // Filled in before the launch is created from these options, which then never gets an empty
  // language.
  if (options_.launch.language.empty()) options_.launch.language = "en";
  if (!options_.content.empty()) {
    Content::AddOverlay(options_.content);
    Paths::SetPackaged(Paths::ResourceRoot() / "packaged-test");
  }
  // Installed ahead of the launch, so that file steps made while it is created are counted too.
  InjectFileFaults(options_);
  TraceWrites(options_);
  launch_ = std::make_unique<desktop::Launch>(options_.launch);
  if (options_.window) {
    viewer_ = std::make_unique<Viewer>(desktop::PixelSize{options_.width, options_.height});
  }
}

Run::~Run() {
  Quit();
  // Comes after Quit, so that writes reported while the game is taken down still reach the trace.
  SaveQueue::WatchWrites({});
  currentRun = nullptr;
}

Run& Run::current() { return *currentRun; }

bool Run::exists() { return currentRun != nullptr; }

void Run::Boot() {
  // The flag is set before the work, so a second call returns at once, as does one after
  // StayBlank.
  if (std::exchange(booted_, true)) return;
  // As the game does: the driver loads while the first scene does.
  driverLoad_ = gl::LoadDriverAhead();
  launch_->Boot();
}

void Run::Quit() {
  // The game goes while its window still exists. Resetting an empty pointer does nothing, so Quit
  // may be called again.
  launch_.reset();
  viewer_.reset();
}

void Run::Step(const std::function<void()>& draw) {
  Boot();
  if (Application::quitRequested()) throw ScriptError("the game has quit");
  // AwaitFrame stands before the test of draw, so a frame with its own drawing is still paced and
  // counted.
  const bool shown = viewer_ && viewer_->AwaitFrame() && !draw;
  Frame::Step(shown ? [this] { viewer_->window.Draw(); } : draw);
  onScreen_.Snap();
  if (!options_.keepGoing) FailOnErrors();
}

void Run::Show(const std::function<void()>& drawn) {
  if (viewer_) return Step([&] { viewer_->window.Draw(drawn); });
  Step([&] {
    Display::DrawFrame(options_.width, options_.height);
    drawn();
  });
}

void Run::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) Step();
}

void Run::Seconds(float seconds) { Frames(math::RoundToInt(seconds * Time::kFramesPerSecond)); }

bool Run::Until(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and after the last: zero seconds tests it once
  // and runs no frame.
  for (int left = math::RoundToInt(seconds * Time::kFramesPerSecond); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Run::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!Until(condition, seconds)) throw ScriptError("waited {0} s in vain for {1}", seconds, what);
}

void Run::FailOnErrors() const {
  const std::vector<std::string> lines = errors_.unexpected();
  if (!lines.empty()) throw ScriptError("unexpected error: {0}", lines.front());
}

void Run::CheckOnScreen() {
  // Nothing is checked before the boot or after Quit, which empties launch_.
  if (!booted_ || !launch_) return;
  for (std::string& line : onScreen_.Findings()) {
    // A fault that stays in place gives the same line at each check and is kept once. The line
    // holds coordinates, so the same object at fault elsewhere adds another.
    if (std::ranges::find(offScreen_, line) == offScreen_.end()) offScreen_.push_back(line);
  }
  if (!options_.keepGoing) FailOffScreen();
}

void Run::FailOffScreen() const {
  if (offScreen_.empty()) return;
  const size_t count = offScreen_.size();
  throw ScriptError("{0} shown past the room {1}:\n  {2}",
                    count == 1 ? "one object is" : Format("{0} objects are", count),
                    count == 1 ? "it has" : "they have", Join(offScreen_, "\n  "));
}

}  // namespace driver
