#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Keeps a second copy of the game out of a data folder, for as long as it lives. The system lets
// go of it when the process ends, however that happens.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Another copy holds the folder.
  bool refused() const { return refused_; }
  // Why the folder could not be made or locked at all, as when it may be written but not read;
  // empty when it is locked or refused. Two copies could then run on it, so the game does not.
  const std::string& failure() const { return failure_; }

 private:
  int descriptor_ = -1;
  bool refused_ = false;
  std::string failure_;
};

}  // namespace engine
