/*
 * Opens a document of templates and scenes and builds objects from it on demand. FromText turns
 * content errors into an empty handle, so callers test the result instead of catching. Template
 * and scene requests meet in Build, which keeps what it has built and hands out the same object
 * again.
 */
#include "engine/assets/bundle.h"

#include <fstream>
#include <sstream>

#include "engine/assets/template_builder.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int kFormatVersion = 1;

}  // namespace

Asset<Bundle> Bundle::Open(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return FromText(text.str(), file.filename().string());
}

Asset<Bundle> Bundle::FromText(std::string_view text, std::string_view name) {
  try {
    const DataNode document = DataNode::Parse(text, name);
    document.AllowOnly({"bundle", "templates", "scenes"});
    // A document without a version reads as 0 and is refused like any other mismatch.
    if (document.Get("bundle", 0) != kFormatVersion) return {};
    // Asking for the entries checks each section's shape, so that no later call can fail on it.
    document["templates"].entries();
    document["scenes"].entries();
    return MakeAsset<Bundle>(document);
  } catch (const ContentError&) {
    return {};
  }
}

Ref<SceneObject> Bundle::Build(std::string_view section, std::string_view name) {
  const DataNode descriptions = document_[section];
  for (const auto& [key, description] : descriptions.entries()) {
    if (!EqualsIgnoreCase(key, name)) continue;
    // Keyed by the name as the document spells it, so requests that differ only in case share one
    // object.
    Ref<SceneObject>& built = built_[Format("{0}/{1}", section, key)];
    if (built) return built;
    try {
      TemplateBuilder builder(key, description);
      // Stored before the fields are filled, so a request for the same name during FillFields gets
      // this root instead of starting another build. If the constructor throws, the entry stays
      // empty and the next request tries again; if FillFields throws, the root is kept and
      // returned.
      built = builder.root();
      builder.FillFields();
    } catch (const ContentError& error) {
      Log::Error(error.what());
    }
    return built;
  }
  return {};
}

Ref<SceneObject> Bundle::Template(std::string_view name) { return Build("templates", name); }

std::vector<Ref<SceneObject>> Bundle::AllTemplates() {
  std::vector<Ref<SceneObject>> all;
  const DataNode descriptions = document_["templates"];
  for (const DataNode::Entry& entry : descriptions.entries()) {
    // Templates that could not be built are left out.
    if (Ref<SceneObject> built = Template(entry.key)) all.push_back(built);
  }
  return all;
}

std::vector<std::string> Bundle::sceneNames() const {
  std::vector<std::string> names;
  const DataNode descriptions = document_["scenes"];
  for (const DataNode::Entry& entry : descriptions.entries()) names.push_back(entry.key);
  return names;
}

SceneLoad Bundle::LoadSceneAsync(std::string_view name, LoadMode mode) {
  // The objects are built here, before LoadAsync is called; an unknown name passes on an empty
  // reference.
  return Scenes::LoadAsync(name, mode, Build("scenes", name));
}

}  // namespace engine
