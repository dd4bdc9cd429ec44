#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/asset.h"

namespace engine {

class SceneObject;

// A template that is being loaded. It is done on the next frame, and can be awaited.
class TemplateLoad {
 public:
  explicit TemplateLoad(std::string path);

  bool done() const;
  float progress() const { return done() ? 1 : 0; }
  // Empty until done, and when there is no such template.
  Ref<SceneObject> result() const;

 private:
  std::string path_;
  int startFrame_;
};

// Content by path: no extension, any case, loaded once. A missing resource gives none, silently; a
// broken one is logged with its file and line.
class Resources {
 public:
  // From content/templates. The answer is dormant: pass it to Instantiate.
  static Ref<SceneObject> Template(std::string_view path);
  static TemplateLoad TemplateAsync(std::string_view path) {
    return TemplateLoad(std::string(path));
  }
  // Starts making what the template's own generators make, such as its model, on other threads,
  // unless it is loaded. Answers whether Template(path) would find all of that made now.
  static bool PrepareTemplate(std::string_view path);
  // From content/scenes: a dormant object whose children are the scene's roots.
  static Ref<SceneObject> SceneTemplate(std::string_view name);

  // Any type with `static Asset<T> Load(std::string_view path)`, which answers none for a missing
  // file and throws a ContentError for a bad one.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    auto load = [](std::string_view wanted) -> std::shared_ptr<void> {
      return T::Load(wanted).shared();
    };
    return std::static_pointer_cast<T>(LoadCached(typeid(T), path, load));
  }

  // Forgets everything that was loaded and destroys the templates.
  static void Clear();
  // Forgets the assets that nothing but this cache holds, so that their memory goes, and answers
  // how many. Templates stay: they hold nothing that a copy needs.
  static int UnloadUnused();

 private:
  static std::shared_ptr<void> LoadCached(std::type_index type, std::string_view path,
                                          std::shared_ptr<void> (*load)(std::string_view));
};

}  // namespace engine
