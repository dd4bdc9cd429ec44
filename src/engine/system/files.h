#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// How a file operation went; true when it succeeded.
struct [[nodiscard]] FileResult {
  std::error_code code;
  // A sentence for the log that names the file.
  std::string error;
  // Set when a file is written and in place but its folder could not be synced: the operation
  // succeeded, and only a power cut could still undo it. A sentence for the log too.
  std::string unsynced;

  explicit operator bool() const { return !code; }
  // The file is not there, as opposed to being there and unreadable.
  bool missing() const { return code == std::errc::no_such_file_or_directory; }
};

struct [[nodiscard]] FileContent : FileResult {
  std::string bytes;
};

// Why files cannot be written. No permission, a read-only disk and a full disk (or quota, or limit
// of a file's size) last until someone mends them, and the player has to be told; any other
// failure may pass by the next try.
enum class WriteFault { None, Passing, NoPermission, ReadOnly, Full };
WriteFault WriteFaultOf(std::error_code code);
inline bool IsLasting(WriteFault fault) { return fault > WriteFault::Passing; }

// Whole files, at once. Nothing here throws or logs, and all of it is safe from any thread. What
// the game saves while it plays goes through SaveQueue instead.
class Files {
 public:
  using Path = std::filesystem::path;

  static FileContent Read(const Path& path);
  // Writes to a temporary name, checks, syncs and renames, so that the file holds its old or its
  // new content whatever happens. Creates missing folders.
  static FileResult Write(const Path& path, std::string_view bytes);
  // For logs: fast, and not crash-safe, but a failed append leaves the file as it was.
  static FileResult Append(const Path& path, std::string_view bytes);
  static FileResult Copy(const Path& from, const Path& to);
  static FileResult Move(const Path& from, const Path& to);
  // Removes a file, or a folder with all it holds. A missing one is no failure.
  static FileResult Remove(const Path& path);
  // Renames a damaged file to its AsideOf name.
  static FileResult SetAside(const Path& path);
  // "<name>.damaged", numbered if that is taken.
  static Path AsideOf(const Path& path, const std::function<bool(const Path&)>& taken = Exists);
  // "<name>.prev", which KeepPrevious fills with what the file holds before it is written again.
  static Path PreviousOf(const Path& path);
  // Makes the file's content its previous generation, unless there is no file.
  static FileResult KeepPrevious(const Path& path);
  static FileResult CreateFolder(const Path& path);

  static bool Exists(const Path& path);
  static bool IsFolder(const Path& path);
  // Whether this process may make and replace files in the folder, without writing anything: a
  // lasting fault, or None. A full disk is only found by a write.
  static WriteFault FolderFault(const Path& folder);
  // What a folder holds directly, sorted; nothing for a missing folder.
  static std::vector<Path> List(const Path& folder);
  // Whether a name from outside stays below the folder it is joined to: not empty, not absolute
  // and without "..".
  static bool IsSafeRelative(const Path& path);

  // Lets tests fail a write: `shouldFail` is asked before each step, and a step that fails gives
  // `reason`. Pass {} to end that.
  enum class Step {
    CreateFolder,
    Open,
    Write,
    Check,
    Sync,
    Close,
    Rename,
    SyncFolder,
    Remove,
    Link
  };
  static void InjectFaults(std::function<bool(Step step, const Path& path)> shouldFail,
                           std::errc reason = std::errc::io_error);
};

}  // namespace engine
