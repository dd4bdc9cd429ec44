/*
 * Keeps one process-wide cache of assets and template trees under lower-cased paths, so that a
 * path in any case finds the same entry. Templates and scenes go through LoadTemplate, which
 * builds the tree, stores it and only then fills its fields; assets go through LoadCached with a
 * loader of their type. Content errors are logged here and leave an empty entry, so a broken file
 * is reported once and not read again until Clear.
 */
#include "engine/assets/resources.h"

#include <map>

#include "engine/assets/content.h"
#include "engine/assets/generators.h"
#include "engine/assets/template_builder.h"
#include "engine/core/component_hooks.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Cache {
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
  std::map<std::string, Ref<SceneObject>> templates;
};

// Never freed: assets may hold graphics or sound handles whose devices are gone after main().
Cache& TheCache() {
  static auto& cache = *new Cache;
  return cache;
}

Ref<SceneObject> LoadTemplate(std::string_view folder, std::string_view path) {
  const auto [entry, isNew] =
      TheCache().templates.try_emplace(ToLower(Format("{0}/{1}", folder, path)));
  if (!isNew) return entry->second;
  try {
    const std::optional<DataNode> document = Content::Yaml(folder, path);
    if (!document) {
      // A missing template leaves no entry, so a later call looks for its file again.
      TheCache().templates.erase(entry);
      return {};
    }
    // An emptied file would make an object of nothing, and a blank screen without a word.
    if (document->isNull()) document->Fail("the file is empty");
    TemplateBuilder builder(std::filesystem::path(document->location().file).stem(), *document);
    // Stored before FillFields, because a field may ask for this same template, directly or
    // through another one. That nested call finds the root here instead of building it again
    // without end.
    entry->second = builder.root();
    builder.FillFields();
  } catch (const ContentError& error) {
    Log::Error(error.what());
  }
  return entry->second;
}

}  // namespace

TemplateLoad::TemplateLoad(std::string path) : path_(std::move(path)), startFrame_(Time::frame()) {}

bool TemplateLoad::done() const { return Time::frame() != startFrame_; }

Ref<SceneObject> TemplateLoad::result() const {
  // The load itself happens here, on the first call after the frame has changed.
  return done() ? Resources::Template(path_) : nullptr;
}

Ref<SceneObject> Resources::Template(std::string_view path) {
  return LoadTemplate("templates", path);
}

bool Resources::PrepareTemplate(std::string_view path) {
  if (TheCache().templates.contains(ToLower(Format("templates/{0}", path)))) return true;
  bool made = true;
  try {
    const std::optional<DataNode> document = Content::Yaml("templates", path);
    if (!document || !document->isMap()) return true;
    // GenerateAhead stands before `&& made` so that it runs for every key, even after one has
    // answered false.
    for (const auto& [key, value] : document->entries()) made = GenerateAhead(key, value) && made;
  } catch (const ContentError&) {
    // Template(path) tells of it.
  }
  return made;
}

Ref<SceneObject> Resources::SceneTemplate(std::string_view name) {
  // A field's meshes are large and quick to make, so only the latest scene is kept.
  const std::string wanted = ToLower(Format("scenes/{0}", name));
  std::erase_if(TheCache().templates, [&](const auto& entry) {
    if (!entry.first.starts_with("scenes/") || entry.first == wanted) return false;
    ComponentHooks::Destroy({entry.second});
    return true;
  });
  return LoadTemplate("scenes", name);
}

std::shared_ptr<void> Resources::LoadCached(std::type_index type, std::string_view path,
                                            std::shared_ptr<void> (*load)(std::string_view)) {
  const auto [entry, isNew] = TheCache().assets.try_emplace({type, ToLower(path)});
  // An asset whose load gave nothing keeps its empty entry, so unlike a template it is not looked
  // for again.
  if (!isNew || path.empty()) return entry->second;
  try {
    entry->second = load(path);
  } catch (const ContentError& error) {
    Log::Error(error.what());
  }
  return entry->second;
}

int Resources::UnloadUnused() {
  return static_cast<int>(std::erase_if(TheCache().assets, [](const auto& entry) {
    // A count of 1 is the cache's own share. Empty entries stay.
    return entry.second && entry.second.use_count() == 1;
  }));
}

void Resources::Clear() {
  ForgetGeneratedAhead();
  // The cache is emptied before the templates are destroyed, so whatever is loaded meanwhile goes
  // into the new one.
  const Cache old = std::exchange(TheCache(), {});
  for (const auto& [path, root] : old.templates) ComponentHooks::Destroy({root});
}

}  // namespace engine
