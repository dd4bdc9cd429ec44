#pragma once

#include <filesystem>

namespace engine {

// Keeps a second copy of the game out of a data folder, for as long as it lives. The system lets
// go of it when the process ends, however that happens.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Another copy holds the folder. A folder that cannot be locked at all is not refused.
  bool refused() const { return refused_; }

 private:
  int descriptor_ = -1;
  bool refused_ = false;
};

}  // namespace engine
