#pragma once

#include <filesystem>
#include <string_view>

namespace Orv::Util {

// Unpacks zip archives.
class UnZipClass {
 public:
  // Writes every file of the archive under `TargetFile`, leaving folders named `exclude` out of the
  // entries' paths. An entry that is damaged or would land outside is logged and skipped. Answers
  // whether all were written.
  static bool UnZip(const std::filesystem::path& ZippedFile,
                    const std::filesystem::path& TargetFile, std::string_view exclude = {});
};

}  // namespace Orv::Util
