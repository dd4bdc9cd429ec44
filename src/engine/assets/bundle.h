#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/core/ordered_map.h"
#include "engine/core/scenes.h"

namespace engine {

// A file of templates and scenes outside the content root: one YAML document with the keys
// `bundle: 1`, `templates` and `scenes`. What was loaded from it stays when the bundle is dropped.
class Bundle {
 public:
  // None when the file is absent or is not a bundle.
  static Asset<Bundle> Open(const std::filesystem::path& file);
  // The same from a bundle's bytes, as a request delivers them; `name` tells the log where.
  static Asset<Bundle> FromText(std::string_view text, std::string_view name);

  explicit Bundle(DataNode document) : document_(std::move(document)) {}

  // By name, ignoring case; empty when the bundle has none.
  Ref<SceneObject> Template(std::string_view name);
  std::vector<Ref<SceneObject>> AllTemplates();

  std::vector<std::string> sceneNames() const;
  SceneLoad LoadSceneAsync(std::string_view name, LoadMode mode);

 private:
  Ref<SceneObject> Build(std::string_view section, std::string_view name);

  DataNode document_;
  OrderedMap<std::string, Ref<SceneObject>> built_;
};

}  // namespace engine
