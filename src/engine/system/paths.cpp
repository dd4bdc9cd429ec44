#include "engine/system/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/system/files.h"

namespace engine {

namespace {

using Path = std::filesystem::path;

constexpr const char* kFolderName = "marksfield";

// A folder that has a default until it is set.
class Setting {
 public:
  void Set(const Path& folder) {
    const std::scoped_lock lock(mutex_);
    folder_ = folder.empty() ? Path() : std::filesystem::absolute(folder);
  }

  Path Or(Path (*fallback)()) {
    const std::scoped_lock lock(mutex_);
    return folder_.empty() ? fallback() : folder_;
  }

 private:
  std::mutex mutex_;
  Path folder_;
};

struct Settings {
  Setting persistent;
  Setting resourceRoot;
  Setting packaged;
};

Settings& Chosen() {
  static Settings settings;
  return settings;
}

// $HOME, or else the account's home as the system has it. Never the working folder, which changes
// from one start to the next: a start without any home is refused.
Path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && Path(home).is_absolute()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && Path(found->pw_dir).is_absolute()) {
    return found->pw_dir;
  }
  throw std::runtime_error(
      "the account has no home folder, so the saves have no place; set HOME or choose a data "
      "folder");
}

// The game's folder in the one that `variable` names, or else in the home folder's `usual` one.
Path UserFolder(const char* variable, const char* usual) {
  if (const char* base = std::getenv(variable); base && Path(base).is_absolute()) {
    return Path(base) / kFolderName;
  }
  return HomeFolder() / usual / kFolderName;
}

Path DefaultResourceRoot() {
  static const Path root = [] {
    std::error_code ignored;
    const Path folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    return Files::IsFolder(folder / "content") ? folder
                                               : folder.parent_path() / "share" / kFolderName;
  }();
  return root;
}

}  // namespace

Path Paths::Persistent() {
  return Chosen().persistent.Or([] { return UserFolder("XDG_DATA_HOME", ".local/share"); });
}

void Paths::SetPersistent(const Path& folder) { Chosen().persistent.Set(folder); }

Path Paths::Temporary() { return Persistent() / "cache"; }

Path Paths::ResourceRoot() { return Chosen().resourceRoot.Or(DefaultResourceRoot); }

void Paths::SetResourceRoot(const Path& folder) { Chosen().resourceRoot.Set(folder); }

Path Paths::Packaged() {
  return Chosen().packaged.Or([] { return ResourceRoot() / "packaged"; });
}

void Paths::SetPackaged(const Path& folder) { Chosen().packaged.Set(folder); }

}  // namespace engine
