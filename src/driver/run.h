#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/launch.h"
#include "driver/error_watch.h"
#include "driver/on_screen.h"
#include "engine/render/gl/context.h"

namespace driver {

struct Options {
  desktop::LaunchOptions launch;
  std::string script;
  uint64_t seed = 1;
  double clock = 1767268800;  // Noon, 1 January 2026.
  int width = 640;
  int height = 1136;
  std::optional<std::vector<int>> metas;
  // Test content to lie over the game's, with the test tables.
  std::filesystem::path content;
  // A fault at one step of the file writes under the data folder, counted from 1: "kill@N" ends
  // the process there, "fail@N" fails that step alone, "full@N" fails it and every later one.
  std::string fileFault;
  // Gets a line for each file step under the data folder.
  std::filesystem::path fileSteps;
  // Each sync of a file under the data folder takes this much longer, in milliseconds drawn
  // between the two, as on a slow disk.
  int slowSyncLeast = 0;
  int slowSyncMost = 0;
  // Gets the state's "ledger" at the end of each frame where it has changed, after the count of
  // the frames so far.
  std::filesystem::path ledgerTrace;
  // Gets the count of the frames whose saves are on the disk, each time a change is written.
  std::filesystem::path writeTrace;
  // The frames go on while the saves are written and the sounds made, as in the game's window,
  // instead of waiting for them so that the run repeats.
  bool freeThreads = false;
  bool window = false;
  bool keepGoing = false;
  bool verbose = false;
};

// The scripted run of this process: the game, its virtual clocks and its frames.
class Run {
 public:
  static constexpr float kUsualPatience = 30;

  explicit Run(Options options);
  ~Run();

  static Run& current();
  static bool exists();

  const Options& options() const { return options_; }
  ErrorWatch& errors() { return errors_; }

  // Boots the game, unless it has booted or the script asked for a blank stage.
  void Boot();
  void StayBlank() { booted_ = true; }
  bool booted() const { return booted_; }
  // Ends the game as when its window is closed.
  void Quit();

  // Runs one frame. It fails the script when an unexpected error has been logged.
  void Step(const std::function<void()>& draw = {});
  // Runs one frame and draws it, in the window if there is one, and calls `drawn` while the
  // picture is in the window's buffer, before the window shows it.
  void Show(const std::function<void()>& drawn);
  void Frames(int count);
  void Seconds(float seconds);
  // Runs frames until the condition holds, and answers whether it did in time.
  bool Until(const std::function<bool()>& condition, float seconds = kUsualPatience);
  // The same, but running out of time fails the script.
  void Await(std::string_view what, const std::function<bool()>& condition,
             float seconds = kUsualPatience);
  void FailOnErrors() const;
  // Fails the script when a text or button of the open panels lies off the screen; under
  // --keep-going, only at its end.
  void CheckOnScreen();
  void FailOffScreen() const;

 private:
  struct Viewer;

  Options options_;
  ErrorWatch errors_;
  OnScreenWatch onScreen_;
  std::vector<std::string> offScreen_;
  // The run's end waits for the driver, which a short script may end before it has loaded.
  engine::gl::DriverLoad driverLoad_;
  std::unique_ptr<desktop::Launch> launch_;
  std::unique_ptr<Viewer> viewer_;
  bool booted_ = false;
};

}  // namespace driver
