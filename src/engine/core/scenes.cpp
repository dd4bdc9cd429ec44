/*
 * Keeps the loaded scenes, a flat list of root objects and a queue of pending loads in one shared
 * state; a root belongs to a scene through the id stored on it. Load and LoadAsync only queue a
 * request, and AdvanceLoads moves the front one on by a single step per call: first it fetches the
 * template, later it activates it. Activate does the real change, from destroying the old roots of
 * a single load to copying the template and raising the events. LoadNow calls it directly, past
 * the queue.
 */
#include "engine/core/scenes.h"

#include <algorithm>
#include <deque>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/content.h"
#include "engine/core/component_hooks.h"
#include "engine/core/log.h"
#include "engine/core/object_copier.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr float kProgressBeforeActivation = 0.9f;

// Destroy hooks may make new objects, but must not keep a scene from ever ending.
constexpr int kMostDestroyRounds = 8;

struct LoadedScene {
  int id;
  std::string name;
};

// Starts with a nameless scene of id 1, so there is an active scene before anything is loaded. Ids
// count up from there, clear of the ones kept for persistent objects and templates.
struct SceneState {
  std::vector<LoadedScene> loaded{{1, ""}};
  int active = 1;
  int lastId = 1;
  std::vector<Ref<SceneObject>> roots;
  std::deque<SceneLoad> loads;
  // A scene was replaced in the last frame, whose end freed what the old one held.
  bool replaced = false;
};

SceneState& State() {
  static SceneState state;
  return state;
}

// The pointer leads into the `loaded` list and dies when that list changes, so copy what is needed
// before running hooks or events. Of two scenes with the same name, the first loaded is found.
const LoadedScene* FindLoaded(std::string_view name) {
  for (const LoadedScene& scene : State().loaded) {
    if (EqualsIgnoreCase(scene.name, name)) return &scene;
  }
  return nullptr;
}

template <class Predicate>
std::vector<Ref<SceneObject>> FindActive(Predicate matches) {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<SceneObject>& root : State().roots) {
    // Visit tests the descendants but not the object it starts from, so a hidden root has to be
    // skipped here.
    if (!root->activeInHierarchy()) continue;
    root->Visit(Search::Active, [&](SceneObject& each) {
      if (matches(each)) found.emplace_back(&each);
    });
  }
  return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

// The allocator keeps the pages of what it frees for the next allocations, and a software driver
// has it keep them in every frame. A scene change can free tens of megabytes that the next scene
// never asks for again, as a battle does for the lobby; those go back to the system once. Less is
// kept, since a scene that is still loading would only take the same pages back, a fault at a
// time.
constexpr size_t kFreeWorthHandingBack = size_t{16} << 20;

void HandBackFreedMemory() {
#if defined(__GLIBC__)
  if (mallinfo2().fordblks >= kFreeWorthHandingBack) malloc_trim(0);
#endif
}

}  // namespace

void SceneLoad::AllowActivation(bool allow) const {
  if (state_) state_->allowed = allow;
}

void SceneLoad::OnDone(Action<> action) const {
  // An empty handle counts as done, so `state_` is only followed when there is one.
  done() ? action() : state_->finished.Add(std::move(action));
}

int Scenes::activeId() { return State().active; }

std::string Scenes::activeName() {
  // The result of the search is used unchecked: the active id must be in `loaded` whenever hooks
  // or events can run.
  return std::ranges::find(State().loaded, State().active, &LoadedScene::id)->name;
}

bool Scenes::Exists(std::string_view name) {
  return Content::Exists(Format("scenes/{0}.yaml", name));
}

bool Scenes::IsLoaded(std::string_view name) { return FindLoaded(name) != nullptr; }

SceneLoad Scenes::Load(std::string_view name, LoadMode mode) {
  SceneLoad load = LoadAsync(name, mode);
  // Skips the fetching step of AdvanceLoads, so the load activates as soon as it reaches the front
  // of the queue. Activate then fetches the template itself.
  load.state_->progress = kProgressBeforeActivation;
  return load;
}

SceneLoad Scenes::LoadAsync(std::string_view name, LoadMode mode, const Ref<SceneObject>& source) {
  SceneLoad load;
  load.state_ = std::make_shared<SceneLoad::State>(std::string(name), mode, source);
  State().loads.push_back(load);
  return load;
}

bool Scenes::LoadNow(std::string_view name, LoadMode mode) {
  SceneLoad::State load{std::string(name), mode};
  Activate(load);
  return !load.failed;
}

void Scenes::AdvanceLoads() {
  // Stands before the test for an empty queue, or the memory would be kept until another load is
  // queued.
  if (std::exchange(State().replaced, false)) HandBackFreedMemory();
  if (State().loads.empty()) return;
  // This copy of the pointer keeps the state alive after the queue entry is popped, even if the
  // caller has dropped its handle.
  const auto load = State().loads.front().state_;
  if (load->progress < kProgressBeforeActivation) {
    if (!load->source) load->source = Resources::SceneTemplate(load->name);
    load->progress = kProgressBeforeActivation;
  } else if (load->allowed) {
    State().loads.pop_front();
    Activate(*load);
  }
}

void Scenes::Activate(SceneLoad::State& load) {
  if (!load.source) load.source = Resources::SceneTemplate(load.name);
  // The template is looked up before anything is destroyed, so a failed load leaves the current
  // scenes as they were. It still ends as done and runs `finished`, so nobody waits forever.
  load.failed = !load.source;
  if (load.failed) {
    Log::Error("The scene '{0}' cannot be loaded", load.name);
  } else {
    const std::string previous = activeName();
    const std::string name = load.source->name();
    const bool single = load.mode == LoadMode::Single;
    const std::vector<LoadedScene> old = single ? State().loaded : std::vector<LoadedScene>();
    // The old roots go while their scene is still active. What a destroy hook creates there is
    // caught by a later round instead of landing in the new scene.
    for (const LoadedScene& scene : old) DestroyRootsOf(scene.id);

    const int id = ++State().lastId;
    if (single) {
      State().loaded.clear();
      State().active = id;
    }
    State().loaded.push_back({id, name});
    for (const LoadedScene& scene : old) unloaded(scene.name);
    if (single) {
      State().replaced = true;
      cleanUp();
      activeChanged(previous, name);
    }
    ComponentHooks::RefreshActivity(ObjectCopier::CopyAsRoots(*load.source, id));
    loaded(name);
  }
  load.progress = 1;
  load.done = true;
  // Runs after `done` is set, so an OnDone call made by a handler runs its action at once and is
  // not added to the list cleared below.
  load.finished();
  load.finished.Clear();
}

void Scenes::DestroyRootsOf(int scene) {
  for (int round = 0; round < kMostDestroyRounds; ++round) {
    // Works on a copy, since hooks may change the shared list, and reads it anew each round to
    // catch roots added meanwhile.
    std::vector<Ref<SceneObject>> doomed = State().roots;
    std::erase_if(doomed, [scene](const auto& root) { return root->scene_ != scene; });
    if (doomed.empty()) return;
    ComponentHooks::Destroy(doomed);
  }
}

void Scenes::Unload(std::string_view name) {
  const LoadedScene* found = FindLoaded(name);
  if (!found || State().loaded.size() == 1) return;
  // Copied because the event raised by SetActive and the destroy hooks may change the list that
  // `found` points into.
  const LoadedScene scene = *found;
  // Picks the first scene that is not this one: index 1 when the first is unloaded, otherwise
  // index 0. The size test above ensures that both exist.
  if (scene.id == State().active) SetActive(State().loaded[found == &State().loaded[0]].name);
  DestroyRootsOf(scene.id);
  std::erase_if(State().loaded, [&](const LoadedScene& each) { return each.id == scene.id; });
  unloaded(scene.name);
}

void Scenes::SetActive(std::string_view name) {
  const LoadedScene* scene = FindLoaded(name);
  if (!scene || scene->id == State().active) return;
  const std::string previous = activeName();
  State().active = scene->id;
  activeChanged(previous, activeName());
}

void Scenes::Persist(const Ref<SceneObject>& root) {
  // The persistent id is not in `loaded`, so the destruction in a single load passes these roots
  // by; Clear has to name it separately.
  if (!root->parent() && !root->isTemplate()) root->scene_ = kPersistentScene;
}

void Scenes::MoveToActive(const Ref<SceneObject>& root) {
  if (!root->parent() && !root->isTemplate()) root->scene_ = State().active;
}

void Scenes::AddRoot(const Ref<SceneObject>& root) { State().roots.push_back(root); }

void Scenes::RemoveRoot(const SceneObject& root) {
  std::erase_if(State().roots, [&](const auto& each) { return each.get() == &root; });
}

std::vector<Ref<SceneObject>> Scenes::roots() {
  std::vector<Ref<SceneObject>> live;
  for (const Ref<SceneObject>& root : State().roots) {
    if (root->scene_ != kTemplateScene) live.push_back(root);
  }
  return live;
}

std::vector<Ref<SceneObject>> Scenes::RootsOf(std::string_view scene) {
  const LoadedScene* found = FindLoaded(scene);
  std::vector<Ref<SceneObject>> own = roots();
  // An unknown scene name gives an empty list, not an error.
  std::erase_if(own, [found](const auto& root) { return !found || root->scene_ != found->id; });
  return own;
}

Ref<SceneObject> Scenes::Find(std::string_view path) {
  // Without a slash, rfind gives npos and adding one wraps to 0, so the whole path is the name.
  // Comparing names first spares building the path of every object.
  const std::string_view last = path.substr(path.rfind('/') + 1);
  const bool fromRoot = path.starts_with('/');
  // The slash in front makes the match cover whole names: "B/C" becomes "/B/C", which ends
  // "/A/B/C" but not "/AB/C".
  const std::string ending = (fromRoot ? "" : "/") + std::string(path);
  return FirstOf(FindActive([&](const SceneObject& object) {
    if (object.name() != last) return false;
    const std::string whole = "/" + object.path();
    return fromRoot ? whole == ending : whole.ends_with(ending);
  }));
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) { return FirstOf(FindAllWithTag(tag)); }

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
  return FindActive([tag](const SceneObject& object) { return object.tag() == tag; });
}

// Scene objects go first, then the persistent ones, then whatever roots remain, templates
// included. The reset also drops queued loads without running their `finished` handlers.
void Scenes::Clear() {
  for (const LoadedScene& scene : std::vector(State().loaded)) DestroyRootsOf(scene.id);
  DestroyRootsOf(kPersistentScene);
  for (int round = 0; round < kMostDestroyRounds; ++round) {
    ComponentHooks::Destroy(std::vector(State().roots));
  }
  State() = {};
}

}  // namespace engine
