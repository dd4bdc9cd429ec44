/*
 * Sets the engine up afresh around each test and tears it down again. The constructor points saves
 * and content at a temporary folder and fixes frames, random numbers and the clock, so that runs
 * repeat. A log listener collects errors until ExpectError takes them, and the destructor reports
 * those left over.
 */
#include "support/engine_test.h"

#include <unistd.h>

#include <fstream>
#include <mutex>

#include "engine/assets/content.h"
#include "engine/system/paths.h"
#include "engine/system/prefs.h"
#include "engine/system/save_queue.h"
#include "engine/system/wall_clock.h"

namespace {

constexpr double kNoonOnNewYearsDay2026 = 1767268800;

// Guards errors_, as a line may be logged from another thread.
std::mutex errorsMutex;

}  // namespace

EngineTest::EngineTest()
    : folder_(std::filesystem::temp_directory_path() / Format("marksfield-test-{0}", getpid())) {
  // The name holds only the process id, so an earlier test of the same process may have used this
  // folder.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(dataFolder());
  Paths::SetPersistent(dataFolder());
  Prefs::Reload();
  Content::AddOverlay(folder_ / "content");
  Frame::SetDeterministic(true);
  Random::Seed(1);
  WallClock::SetVirtual(kNoonOnNewYearsDay2026);
  logListener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
    const std::lock_guard lock(errorsMutex);
    if (level == LogLevel::Error) errors_.push_back(line);
  });
}

EngineTest::~EngineTest() {
  Frame::Reset();
  // Pending saves are written while the folder still exists, and the listener is still on to catch
  // errors from them.
  SaveQueue::Flush();
  Log::RemoveListener(logListener_);
  for (const std::string& line : TakeErrors()) ADD_FAILURE() << "Unexpected error: " << line;
  std::error_code ignored;
  // With an error code this overload does not throw on a file system error, which would end the
  // program in a destructor.
  std::filesystem::remove_all(folder_, ignored);
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Frame::Step();
}

void EngineTest::RunSeconds(float seconds) {
  RunFrames(math::RoundToInt(seconds * Time::kFramesPerSecond));
}

void EngineTest::WriteContent(std::string_view file, std::string_view text) {
  const std::filesystem::path path = folder_ / "content" / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
  Content::AddOverlay(folder_ / "content");
}

Ref<SceneObject> EngineTest::Spawn(std::string_view yaml, const Ref<SceneObject>& parent) {
  // A new number each time keeps a template from being confused with an earlier one.
  const std::string name = Format("spawned{0}", ++spawned_);
  WriteContent(Format("templates/{0}.yaml", name), yaml);
  return Instantiate(Resources::Template(name), parent);
}

void EngineTest::ExpectError(std::string_view text) {
  const std::lock_guard lock(errorsMutex);
  ASSERT_FALSE(errors_.empty()) << "No error was logged that holds: " << text;
  EXPECT_TRUE(Contains(errors_.front(), text)) << errors_.front() << "\ndoes not hold: " << text;
  // Taken even if the text differs, so one wrong error is not reported again at the end.
  errors_.erase(errors_.begin());
}

std::vector<std::string> EngineTest::TakeErrors() {
  const std::lock_guard lock(errorsMutex);
  return std::exchange(errors_, {});
}
