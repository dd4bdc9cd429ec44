// Creates all of the content and reports each fault. Arguments name the checks to run; none, all.

#include <unistd.h>

#include <atomic>
#include <iostream>
#include <map>

#include "engine/system/paths.h"
#include "engine/system/save_queue.h"
#include "tools/content_check/checks.h"

namespace {

// A local static is built on first use, so a check can register before main runs, whatever order
// the files are initialised in.
std::map<std::string, int (*)()>& Checks() {
  static std::map<std::string, int (*)()> checks;
  return checks;
}

}  // namespace

// The first check of a name stays; a second one under it changes nothing and returns false.
bool RegisterContentCheck(std::string_view name, int (*check)()) {
  return Checks().emplace(name, check).second;
}

int main(int argc, char** argv) {
  const std::vector<std::string> wanted(argv + 1, argv + argc);
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / Format("marksfield-check-{0}", getpid());
  Paths::SetPersistent(scratch);
  Frame::SetDeterministic(true);

  static std::atomic<int> faults = 0;
  // Adds 1 for an error and 0 for any other level.
  Log::AddListener([](LogLevel level, const std::string&) { faults += level == LogLevel::Error; });
  for (const std::string& name : wanted) {
    // Logged once the listener is in place, so a misspelt name fails the run instead of passing
    // with nothing checked.
    if (!Checks().contains(name)) Log::Error("There is no check named '{0}'", name);
  }
  for (const auto& [name, check] : Checks()) {
    if (!wanted.empty() && !std::ranges::count(wanted, name)) continue;
    Guarded(nullptr, [&] { std::cout << Format("{0}: {1} checked\n", name, check()); });
  }

  // The total is read after this, so errors logged while closing down count too.
  Frame::Reset();
  SaveQueue::Flush();
  std::filesystem::remove_all(scratch);
  std::cout << Format("{0} faults\n", faults.load());
  return faults ? 1 : 0;
}
