#pragma once

#include <filesystem>

namespace engine {

// The folders that the game reads and writes. Setting an empty path brings back the default. Safe
// from any thread.
class Paths {
 public:
  // The player's files: "marksfield" in $XDG_DATA_HOME or ~/.local/share, unless set. Writing a
  // file there creates it. Without $HOME the account's home is asked of the system; throws
  // std::runtime_error if there is none.
  static std::filesystem::path Persistent();
  static void SetPersistent(const std::filesystem::path& folder);
  // For files that may be lost between runs.
  static std::filesystem::path Temporary();

  // The executable's folder if it holds "content", else ../share/marksfield from there.
  static std::filesystem::path ResourceRoot();
  static void SetResourceRoot(const std::filesystem::path& folder);
  // Data that the build packs for the first start: "packaged" in the resource root, unless set.
  static std::filesystem::path Packaged();
  static void SetPackaged(const std::filesystem::path& folder);
};

}  // namespace engine
