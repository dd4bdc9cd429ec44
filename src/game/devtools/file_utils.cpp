/*
 * Searches folders by entry name, and unpacks an archive when a test component starts. The three
 * searches are built alike: the pattern becomes a regular expression, Walk visits the entries, and
 * a callback appends those of the right kind and name. Exceptions end in the search itself, so
 * what was appended before one stays in the list.
 */
#include "game/devtools/file_utils.h"

#include <regex>

#include "engine/system/files.h"
#include "engine/system/paths.h"
#include "game/app/device/device_info.h"
#include "game/data/install/unzip_class.h"

namespace fs = std::filesystem;

REGISTER_COMPONENT(UnzipTest);
REGISTER_COMPONENT(Md5Test);
REGISTER_COMPONENT(Find_Missing_Shader);

namespace {

// A wildcard as a regular expression of the whole name.
std::regex WildcardOf(std::string_view pattern) {
  std::string expression;
  for (const char c : pattern) {
    if (c == '*') {
      expression += ".*";
    } else if (c == '?') {
      expression += '.';
    } else {
      // Escaping makes these characters match themselves: "icon_*.png" becomes "icon_.*\.png",
      // where only the star acts as a wildcard.
      if (std::string_view(R"(\^$.|+()[]{})").find(c) != std::string_view::npos) expression += '\\';
      expression += c;
    }
  }
  return std::regex(expression);
}

// Calls `each` for the entries of a folder, and stops quietly at the first failure.
template <class Iterator, class Each>
void Walk(const fs::path& folder, Each each) {
  // With an error code the iterator reports an unreadable folder instead of throwing. Exceptions
  // from `each` still pass through to the search.
  std::error_code error;
  Iterator entries(folder, error);
  for (; !error && entries != Iterator(); entries.increment(error)) each(*entries);
}

}  // namespace

void FileUtils::searchAllFiles(const fs::path& dirPath, std::string_view pattern,
                               std::vector<fs::path>& container) {
  try {
    const std::regex wildcard = WildcardOf(pattern);
    Walk<fs::recursive_directory_iterator>(dirPath, [&](const fs::directory_entry& entry) {
      // Kept apart from Walk's own code: an entry whose type cannot be read is skipped, and the
      // walk goes on.
      std::error_code error;
      if (entry.is_regular_file(error) &&
          std::regex_match(entry.path().filename().string(), wildcard)) {
        container.push_back(entry.path());
      }
    });
  } catch (const std::exception&) {
    // A search finds nothing where it cannot look.
  }
}

void FileUtils::searchMatchedFiles(const fs::path& dirPath, std::string_view reg_pattern,
                                   std::vector<fs::path>& container) {
  try {
    // Unlike in the wildcard search, a match anywhere in the name is enough: "lv[0-9]" finds
    // "old_lv3.txt", while "^lv[0-9]" does not.
    const std::regex expression{std::string(reg_pattern)};
    Walk<fs::directory_iterator>(dirPath, [&](const fs::directory_entry& entry) {
      std::error_code error;
      if (entry.is_regular_file(error) &&
          std::regex_search(entry.path().filename().string(), expression)) {
        container.push_back(entry.path());
      }
    });
  } catch (const std::exception&) {
  }
}

void FileUtils::searchMatchedDirectory(const fs::path& dirPath, std::string_view reg_pattern,
                                       std::vector<fs::path>& container) {
  try {
    const std::regex expression{std::string(reg_pattern)};
    Walk<fs::directory_iterator>(dirPath, [&](const fs::directory_entry& entry) {
      std::error_code error;
      if (entry.is_directory(error) &&
          std::regex_search(entry.path().filename().string(), expression)) {
        container.push_back(entry.path());
      }
    });
  } catch (const std::exception&) {
  }
}

void UnzipTest::Describe(Type<UnzipTest>& type) {
  type.Field("destination", &UnzipTest::destination);
}

void UnzipTest::Start() {
  // Checked before the join below, because an absolute path on the right of "/" would replace the
  // data folder altogether, and ".." could climb out of it.
  if (!Files::IsSafeRelative(destination)) {
    Log::Warning("UnzipTest needs a destination inside the data folder, not \"{0}\"", destination);
    return;
  }
  const fs::path data = DeviceInfo::PersistRootPath();
  Orv::Util::UnZipClass::UnZip(data / "ReadWritePath.zip", data / destination, "StreamingAssets");
}

void Md5Test::Start() { generateAbMd5(Paths::ResourceRoot()); }
