#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"

namespace engine {

// The files under the content root. Names ignore case. Only files found by listing the roots can be
// named, so no path leads outside them; one that tries ("..", or absolute) is refused with an
// error.
class Content {
 public:
  // The root is <resource root>/content until this is called. Later roots lie over earlier ones.
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static void AddOverlay(std::filesystem::path root);

  // `file` is a whole name such as "sprites/kit/coin.svg".
  static bool Exists(std::string_view file);
  static std::optional<std::string> Read(std::string_view file);

  // "<folder>/<path>.yaml", parsed once. None when absent; a ContentError when it is not YAML.
  static std::optional<DataNode> Yaml(std::string_view folder, std::string_view path);
  // The same, merged over the documents of that folder which its `extends` key names.
  static std::optional<DataNode> ExtendedYaml(std::string_view folder, std::string_view path);

  // The paths, without folder and extension, of all files below `folder`, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace engine
