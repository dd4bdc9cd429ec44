#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

// Searches of a folder for files and folders. Each adds what it finds after what the list holds
// already, and finds nothing, silently, in a folder that is missing or unreadable or for a pattern
// that is malformed.
class FileUtils {
 public:
  // Files of the folder and of all below it whose name matches a wildcard ("*" for any run of
  // characters, "?" for one).
  static void searchAllFiles(const std::filesystem::path& dirPath, std::string_view pattern,
                             std::vector<std::filesystem::path>& container);
  // Files directly in the folder whose name holds a match of the regular expression.
  static void searchMatchedFiles(const std::filesystem::path& dirPath, std::string_view reg_pattern,
                                 std::vector<std::filesystem::path>& container);
  // Folders directly in the folder whose name holds a match of the regular expression.
  static void searchMatchedDirectory(const std::filesystem::path& dirPath,
                                     std::string_view reg_pattern,
                                     std::vector<std::filesystem::path>& container);
};

// Unpacks the first-install archive of the data folder into `destination`, a folder inside the
// data folder, as the installation does, to look at what it holds. Without a destination, or with
// one that would leave the data folder, it says so and does nothing.
class UnzipTest : public Component {
 public:
  static void Describe(Type<UnzipTest>& type);

  std::string destination;

 private:
  void Start() override;
};

// Meant to list checksums of asset bundles; there are none to list.
class Md5Test : public Component {
 public:
  static void Describe(Type<Md5Test>& type) {}
  void generateAbMd5(const std::filesystem::path& ProjectPath) {}

 private:
  void Start() override;
};

// Meant to find objects whose shader is missing; the renderer already reports those.
class Find_Missing_Shader : public Component {
 public:
  static void Describe(Type<Find_Missing_Shader>& type) {}
};
