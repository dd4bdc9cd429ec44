#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

enum class LoadMode { Single, Additive };

// A scene load under way. It can be awaited. An empty handle reads as done.
class SceneLoad {
 public:
  bool done() const { return !state_ || state_->done; }
  // Done without a scene: it was missing or broken, which has been logged.
  bool failed() const { return !state_ || state_->failed; }
  // 0 at first, 0.9 when only the activation is left, 1 when done.
  float progress() const { return state_ ? state_->progress : 1; }
  // While false, the load and those behind it wait at 0.9.
  void AllowActivation(bool allow) const;
  // Runs when the load is done; at once if it is.
  void OnDone(Action<> action) const;

 private:
  friend class Scenes;

  struct State {
    std::string name;
    LoadMode mode = LoadMode::Single;
    Ref<SceneObject> source;
    float progress = 0;
    bool allowed = true;
    bool done = false;
    bool failed = false;
    Event<> finished{nullptr};
  };

  std::shared_ptr<State> state_;
};

// The loaded scenes and their root objects. A single load runs the old objects' disable and destroy
// hooks, then `unloaded`, `cleanUp`, `activeChanged`, the new objects' creation hooks and `loaded`.
class Scenes {
 public:
  static inline Event<std::string> unloaded{nullptr};
  static inline Event<> cleanUp{nullptr};
  static inline Event<std::string, std::string> activeChanged{nullptr};  // Previous, new.
  static inline Event<std::string> loaded{nullptr};

  static std::string activeName();
  static bool Exists(std::string_view name);
  static bool IsLoaded(std::string_view name);

  // Takes effect at the start of the next frame.
  static SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
  // Takes two frames, and can be held before its activation. A bundle passes the scene's `source`.
  static SceneLoad LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single,
                             const Ref<SceneObject>& source = {});
  // For the first scene and for tests: loads inside the call.
  static bool LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);
  // Destroys a loaded scene's objects now. The only loaded scene stays.
  static void Unload(std::string_view name);
  // Chooses the loaded scene that new objects go to.
  static void SetActive(std::string_view name);

  // Lets a root survive scene loads, until it is put under another object. Others are left alone.
  static void Persist(const Ref<SceneObject>& root);
  // Hands a root, persistent or not, to the active scene.
  static void MoveToActive(const Ref<SceneObject>& root);

  // The roots of all scenes and the persistent ones, oldest first.
  static std::vector<Ref<SceneObject>> roots();
  static std::vector<Ref<SceneObject>> RootsOf(std::string_view scene);

  // The first active object with that name or whose path ends so; "/A/B" starts at a root.
  static Ref<SceneObject> Find(std::string_view path);
  static Ref<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

  template <class T>
  static std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : roots()) {
      if (search == Search::Active && !root->activeSelf()) continue;
      root->Visit(search, [&](const SceneObject& each) { each.CollectComponents(found); });
    }
    return found;
  }
  template <class T>
  static Ref<T> FindComponent(Search search = Search::Active) {
    for (const Ref<SceneObject>& root : roots()) {
      if (search == Search::Active && !root->activeSelf()) continue;
      if (Ref<T> found = root->ComponentInChildren<T>(search)) return found;
    }
    return {};
  }

 private:
  friend class Frame;
  friend class ObjectCopier;
  friend class SceneObject;
  friend class TemplateBuilder;

  static constexpr int kTemplateScene = -1;
  static constexpr int kPersistentScene = 0;

  static int activeId();
  static void AddRoot(const Ref<SceneObject>& root);
  static void RemoveRoot(const SceneObject& root);
  static void AdvanceLoads();
  static void Activate(SceneLoad::State& load);
  static void DestroyRootsOf(int scene);
  static void Clear();
};

}  // namespace engine
