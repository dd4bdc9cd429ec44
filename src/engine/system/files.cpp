/*
 * Does whole-file work through system calls and turns each failure into a FileResult. The reason
 * for a failure mostly travels in errno, from the failing step up to LastError, so nothing that
 * may change errno can come between them. Allowed puts an injected fault into errno too, which
 * sends it down the same path as a real one. Write builds a temporary file and renames it over the
 * target, and KeepPrevious relies on that: a hard link to the old file keeps the old content.
 */
#include "engine/system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <tuple>
#include <utility>

#include "engine/core/format.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Path = Files::Path;
using Step = Files::Step;

constexpr mode_t kFileMode = 0644;
constexpr size_t kReadChunkBytes = 64 * 1024;

// An open file that closes itself. As in the system calls, a failure leaves its reason in errno.
class OpenFile {
 public:
  // The descriptor is not passed on to programs the process starts. The mode counts only where the
  // flags hold O_CREAT.
  OpenFile(const Path& path, int flags)
      : descriptor_(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    // A caller often reads errno after the file has gone out of scope, as Write does after
    // WriteThrough, so closing must not replace the reason.
    const int reason = errno;
    if (*this) Close();
    errno = reason;
  }

  explicit operator bool() const { return descriptor_ >= 0; }
  bool Sync() const { return fsync(descriptor_) == 0; }
  // The descriptor is given up before the result is known, even when close fails. A second close
  // could hit a file that another thread has since opened under the same number.
  bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }

  bool ReadAll(std::string& bytes) const {
    std::string chunk(kReadChunkBytes, '\0');
    // A count of 0 is the end of the file. An interrupted read gives -1 with EINTR, passes both
    // tests and is tried again.
    while (const ssize_t count = read(descriptor_, chunk.data(), chunk.size())) {
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.append(chunk, 0, count);
    }
    return true;
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      // The system may take only part of the bytes; the rest go in the next round.
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return true;
  }

  off_t End() const { return lseek(descriptor_, 0, SEEK_END); }
  bool Truncate(off_t size) const { return ftruncate(descriptor_, size) == 0; }

  bool HasSize(size_t size) const {
    struct stat status{};
    // A size that differs is no system error and would leave an old errno behind, so the reason is
    // set beforehand; a failing fstat puts its own in place.
    errno = EIO;
    return fstat(descriptor_, &status) == 0 && std::cmp_equal(status.st_size, size);
  }

 private:
  int descriptor_;
};

std::mutex faultMutex;
std::function<bool(Step, const Path&)> injectedFault;
std::errc injectedReason = std::errc::io_error;

// Asked before a step; a refusal leaves the injected reason in errno, as the step itself would
// have. The injected function runs under the lock, so it must not come back here or to
// InjectFaults.
bool Allowed(Step step, const Path& path) {
  const std::scoped_lock lock(faultMutex);
  if (!injectedFault || !injectedFault(step, path)) return true;
  errno = static_cast<int>(injectedReason);
  return false;
}

// A zero code gives a result that counts as success, so callers can pass on any code without
// testing it.
FileResult Outcome(std::string_view verb, const Path& path, std::error_code code) {
  if (!code) return {};
  return {code, Format("Could not {0} {1}: {2}", verb, path, code.message())};
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// A bare "save.json" has no parent path, and an empty one cannot be opened, so it stands for the
// current folder.
Path FolderOf(const Path& path) { return path.has_parent_path() ? path.parent_path() : Path("."); }

bool CreateFolderOf(const Path& path) {
  std::error_code code;
  fs::create_directories(FolderOf(path), code);
  // Carried over to errno, so that callers can treat this like a system call. Success is judged by
  // the code, as create_directories returns false for a folder that was already there.
  errno = code.value();
  return !code;
}

// Makes a rename durable. Some file systems cannot sync a folder, and need not.
bool SyncFolderOf(const Path& path) {
  const OpenFile folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
  return folder && (folder.Sync() || errno == EINVAL);
}

// A renamed file whose folder cannot be synced is there for every reader; the rename is only not
// yet sure to outlive a power cut. That is told apart from a failure.
FileResult Unsynced(const Path& path) {
  // The code stays zero, so the result still converts to true. Call it while errno holds the
  // reason of the failed sync.
  FileResult result;
  result.unsynced = Format("{0} is written, but its folder could not be synced: {1}", path,
                           LastError().message());
  return result;
}

// Runs the steps in order and stops at the first that fails, with its reason in errno. The sync
// has to come before the rename: otherwise a power cut could leave the final name on content that
// did not reach the disk. Faults are asked about the final path, not the temporary one.
bool WriteThrough(const Path& temporary, const Path& path, std::string_view bytes) {
  const auto may = [&](Step step) { return Allowed(step, path); };
  if (!may(Step::CreateFolder) || !CreateFolderOf(path) || !may(Step::Open)) return false;
  // A leftover from a killed write is emptied and used again; a symbolic link under the temporary
  // name is refused, not followed.
  OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  // clang-format off
  return file &&
         may(Step::Write) && file.WriteAll(bytes) &&
         may(Step::Check) && file.HasSize(bytes.size()) &&
         may(Step::Sync) && file.Sync() &&
         may(Step::Close) && file.Close() &&
         may(Step::Rename) && rename(temporary.c_str(), path.c_str()) == 0;
  // clang-format on
}

}  // namespace

FileContent Files::Read(const Path& path) {
  FileContent content;
  const OpenFile file(path, O_RDONLY);
  if (file && file.ReadAll(content.bytes)) return content;
  // What was read before an error is dropped, so a failed read has no bytes.
  return {Outcome("read", path, LastError())};
}

FileResult Files::Write(const Path& path, std::string_view bytes) {
  // The temporary name is fixed, so that kills cannot pile up leftovers; hence one write at a time.
  static std::mutex writeMutex;
  const std::scoped_lock lock(writeMutex);
  const Path temporary = path.string() + ".tmp";
  if (WriteThrough(temporary, path, bytes)) {
    // After the rename the new content is in place, so trouble from here on is reported as
    // unsynced and not as a failure.
    if (Allowed(Step::SyncFolder, path) && SyncFolderOf(path)) return {};
    return Unsynced(path);
  }
  // Taken before unlink, which may set errno itself.
  const std::error_code reason = LastError();
  unlink(temporary.c_str());
  return Outcome("write", path, reason);
}

FileResult Files::Append(const Path& path, std::string_view bytes) {
  if (CreateFolderOf(path)) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    // The size before the append, to which the file is cut back if the write fails.
    const off_t end = file ? file.End() : -1;
    if (end >= 0 && file.WriteAll(bytes) && file.Close()) return {};
    // A full disk can take part of the bytes: they are taken back, so that each append lands whole
    // or not at all.
    const std::error_code reason = LastError();
    if (file && end >= 0) std::ignore = file.Truncate(end);
    return Outcome("append to", path, reason);
  }
  return Outcome("append to", path, LastError());
}

FileResult Files::Copy(const Path& from, const Path& to) {
  const FileContent content = Read(from);
  return content ? Write(to, content.bytes) : FileResult(content);
}

FileResult Files::Move(const Path& from, const Path& to) {
  // rename replaces a file that is already at the target, and it fails between two file systems,
  // where Copy still works.
  if (!CreateFolderOf(to) || !Allowed(Step::Rename, to) || rename(from.c_str(), to.c_str()) != 0) {
    return Outcome("move", from, LastError());
  }
  return Allowed(Step::SyncFolder, to) && SyncFolderOf(to) ? FileResult() : Unsynced(to);
}

FileResult Files::Remove(const Path& path) {
  if (!Allowed(Step::Remove, path)) return Outcome("remove", path, LastError());
  std::error_code code;
  fs::remove_all(path, code);
  return Outcome("remove", path, code);
}

FileResult Files::SetAside(const Path& path) { return Move(path, AsideOf(path)); }

Path Files::AsideOf(const Path& path, const std::function<bool(const Path&)>& taken) {
  // The first free name of "a.damaged", "a.damaged2", "a.damaged3" and so on; `taken` lets a
  // caller rule out names by a test of its own.
  Path aside = path.string() + ".damaged";
  for (int number = 2; taken(aside); ++number) aside = Format("{0}.damaged{1}", path, number);
  return aside;
}

Path Files::PreviousOf(const Path& path) { return path.string() + ".prev"; }

// A hard link costs no copy; a file system without them gets one.
FileResult Files::KeepPrevious(const Path& path) {
  const Path previous = PreviousOf(path);
  const Path temporary = previous.string() + ".tmp";
  // link fails if the name exists. A leftover can come from a kill, or from a call made twice with
  // no write between: rename does nothing when both names are already the same file.
  unlink(temporary.c_str());
  if (!Allowed(Step::Link, path)) return Outcome("keep the previous version of", path, LastError());
  // Both names share one file until Write puts a new one under `path`. Anything that changes the
  // file in place, as Append does, changes the previous version with it.
  if (link(path.c_str(), temporary.c_str()) != 0) {
    if (errno == ENOENT) return {};
    // These three say that a link cannot be made here, so a copy is tried; other errors are real
    // failures.
    if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP) {
      return Outcome("keep the previous version of", path, LastError());
    }
    const FileContent content = Read(path);
    return content ? Write(previous, content.bytes) : FileResult(content);
  }
  // link cannot replace an older previous version, but rename does so in one step, so one of the
  // two is there at any moment.
  if (!Allowed(Step::Rename, path) || rename(temporary.c_str(), previous.c_str()) != 0) {
    const std::error_code reason = LastError();
    unlink(temporary.c_str());
    return Outcome("keep the previous version of", path, reason);
  }
  return {};
}

FileResult Files::CreateFolder(const Path& path) {
  std::error_code code;
  fs::create_directories(path, code);
  return Outcome("create", path, code);
}

WriteFault WriteFaultOf(std::error_code code) {
  if (!code) return WriteFault::None;
  // Another category may use the same numbers with other meanings, so its codes are not compared
  // with errno values.
  if (code.category() != std::generic_category() && code.category() != std::system_category())
    return WriteFault::Passing;
  switch (code.value()) {
    case EACCES:
    case EPERM:
      return WriteFault::NoPermission;
    case EROFS:
      return WriteFault::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return WriteFault::Full;
    default:
      return WriteFault::Passing;
  }
}

// Asked as the process itself, so that a superuser who has given up overriding permissions is
// told the truth. A folder that is not there yet is made by the first write.
WriteFault Files::FolderFault(const Path& folder) {
  // Making or replacing a name in a folder takes both write and search permission.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 || errno == ENOENT) {
    return WriteFault::None;
  }
  const WriteFault fault = WriteFaultOf(LastError());
  // A passing fault may be gone by the time of a write, so it is not reported.
  return IsLasting(fault) ? fault : WriteFault::None;
}

bool Files::Exists(const Path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool Files::IsFolder(const Path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::vector<Path> Files::List(const Path& folder) {
  std::vector<Path> entries;
  std::error_code code;
  // An error ends the loop, and the entries found so far are kept. The system gives them in no set
  // order, hence the sort.
  for (fs::directory_iterator each(folder, code), end; !code && each != end; each.increment(code)) {
    entries.push_back(each->path());
  }
  std::ranges::sort(entries);
  return entries;
}

bool Files::IsSafeRelative(const Path& path) {
  // ".." is compared with whole parts of the path: "a/../b" is refused, "a..b" is not. A NUL is
  // refused because system calls would end the name there and open another file than the one
  // named.
  return !path.empty() && path.is_relative() && path.native().find('\0') == std::string::npos &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

void Files::InjectFaults(std::function<bool(Step, const Path&)> shouldFail, std::errc reason) {
  const std::scoped_lock lock(faultMutex);
  injectedFault = std::move(shouldFail);
  injectedReason = reason;
}

}  // namespace engine
