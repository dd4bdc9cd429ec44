#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Orv::Util {

// Unpacks zip archives.
class UnZipClass {
 public:
  // A file that could not be written, and why.
  struct NotWritten {
    std::filesystem::path file;
    std::error_code code;
  };

  // Writes every file of the archive under `TargetFile`, leaving folders named `exclude` out of the
  // entries' paths. An entry that is damaged or would land outside is logged and skipped. Answers
  // whether all were written; `failure`, if given, takes the first file that could not be written.
  static bool UnZip(const std::filesystem::path& ZippedFile,
                    const std::filesystem::path& TargetFile, std::string_view exclude = {},
                    std::optional<NotWritten>* failure = nullptr);
  // Every file of an archive held in memory, by its path in the archive, in the archive's order.
  // None when the archive or one of its files is damaged or too large.
  static std::optional<std::vector<std::pair<std::string, std::string>>> ReadAll(
      std::string_view bytes);
};

}  // namespace Orv::Util
