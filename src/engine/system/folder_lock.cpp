/*
 * Takes an exclusive flock on the folder itself and keeps its descriptor open for the object's
 * life, since closing it lets go of the lock.
 */
#include "engine/system/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/system/files.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  if (const FileResult made = Files::CreateFolder(folder); !made) {
    failure_ = made.error;
    return;
  }
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK; other errors count as
  // failures.
  refused_ = descriptor_ >= 0 && errno == EWOULDBLOCK;
  if (!refused_) failure_ = std::error_code(errno, std::generic_category()).message();
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
