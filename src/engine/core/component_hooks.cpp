/*
 * Takes components through creation, enabling, starting, frame hooks and destruction. Sync
 * compares a component's flags with what its object allows and calls the hooks for the difference,
 * and RefreshActivity does so for whole trees. A component that begins running waits in one shared
 * list until RunStarts, then sits in one list for each frame hook it uses, which RunList walks.
 * Destruction sets flags first, runs the hooks next and retires objects last.
 */
#include "engine/core/component_hooks.h"

#include <array>
#include <bit>

#include "engine/core/frame.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Doomed {
  Ref<Object> object;
  double due;
};

struct Lists {
  std::vector<Ref<Component>> starting;
  std::array<std::vector<Ref<Component>>, 3> byHook;
  std::vector<Doomed> doomed;
};

Lists& TheLists() {
  static Lists lists;
  return lists;
}

// The hook must be a single bit among the lowest three, as its position is the index: a mask of 4
// picks list 2.
std::vector<Ref<Component>>& ListOf(unsigned hook) {
  return TheLists().byHook[std::countr_zero(hook)];
}

bool StandsStill(const Component& component) {
  return Frame::standstill() && !component.object()->IsUnder(Frame::standstill());
}

}  // namespace

void ComponentHooks::Sync(Component& component) {
  // Asked again after OnCreate, which may itself destroy or deactivate the component.
  const auto awake = [&] {
    return component.alive() && !component.destroying_ && component.object_->activeInHierarchy_;
  };
  if (awake() && !component.created_) {
    // Set before the hook runs, so that a Sync from inside OnCreate does not create twice.
    component.created_ = true;
    Guarded(&component, [&] { component.OnCreate(); });
  }
  const bool running = awake() && component.enabled_;
  if (running == component.running_) return;
  component.running_ = running;
  if (running) Enlist(component);
  Guarded(&component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

// Flags settle in every tree before the first hook runs, so no hook sees a half-updated hierarchy.
void ComponentHooks::RefreshActivity(const std::vector<Ref<SceneObject>>& trees) {
  std::vector<Ref<Component>> changed;
  for (const Ref<SceneObject>& tree : trees) {
    MarkActivity(*tree, tree->parent_ ? tree->parent_->activeInHierarchy_ : !tree->isTemplate(),
                 changed);
  }
  for (const Ref<Component>& component : changed) {
    if (component) Sync(*component);
  }
}

void ComponentHooks::MarkActivity(SceneObject& object, bool parentActive,
                                  std::vector<Ref<Component>>& changed) {
  const bool active = parentActive && object.activeSelf_ && !object.destroying_;
  // Children depend on this flag and their own, so an unchanged flag leaves nothing to pass down.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  for (const Ref<Component>& component : object.components_) {
    // Tasks end when the object goes inactive; merely disabling a component leaves them running.
    if (!active) component->StopTasks();
    changed.push_back(component);
  }
  for (const Ref<SceneObject>& child : object.children_) MarkActivity(*child, active, changed);
}

void ComponentHooks::Enlist(Component& component) {
  if (!component.started_) {
    // Toggling a component before its start can list it twice; RunStarts skips the second entry
    // because started_ is set by then.
    TheLists().starting.emplace_back(&component);
    return;
  }
  for (auto hook : {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate}) {
    // listedHooks_ keeps a component that was disabled and enabled again between two runs from
    // being called twice a frame.
    if ((component.unusedHooks_ | component.listedHooks_) & hook) continue;
    component.listedHooks_ |= hook;
    ListOf(hook).emplace_back(&component);
  }
}

void ComponentHooks::RunStarts() {
  std::vector<Ref<Component>> held;
  while (!TheLists().starting.empty()) {
    // The list is taken away first because Start may enlist more components; the outer loop then
    // starts those too.
    for (const Ref<Component>& next : std::exchange(TheLists().starting, {})) {
      if (!next || !next->running_ || next->started_) continue;
      if (StandsStill(*next)) {
        held.push_back(next);
        continue;
      }
      Component& component = *next;
      // Must precede Enlist, which would otherwise put the component back among the starting ones.
      component.started_ = true;
      Enlist(component);
      Guarded(&component, [&] { component.Start(); });
    }
  }
  TheLists().starting = std::move(held);
}

void ComponentHooks::RunList(Component::FrameHook hook, void (Component::*method)()) {
  std::vector<Ref<Component>>& list = ListOf(hook);
  // The count is fixed up front, so components enlisted by a hook wait for the next run. Indexing
  // survives a reallocation of the list.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].get();
    if (!component || !component->running_ || StandsStill(*component)) continue;
    Guarded(component, [&] { (component->*method)(); });
  }
  // Entries leave only after the loop, which keeps its indices valid. Components held by a
  // standstill stay listed.
  std::erase_if(list, [hook](const Ref<Component>& component) {
    if (!component) return true;
    if (component->running_ && !(component->unusedHooks_ & hook)) return false;
    component->listedHooks_ &= ~hook;
    return true;
  });
}

void ComponentHooks::AnnouncePause(bool paused) {
  for (const Ref<Component>& each : Scenes::FindComponents<Component>()) {
    if (each) Guarded(each.get(), [&] { each->OnApplicationPause(paused); });
  }
}

void ComponentHooks::AnnounceQuit() {
  for (const Ref<Component>& each : Scenes::FindComponents<Component>()) {
    if (each) Guarded(each.get(), [&] { each->OnApplicationQuit(); });
  }
}

void ComponentHooks::RunDestroyHook(Component& component) {
  if (std::exchange(component.destroying_, true)) return;
  // With destroying_ set, this can only disable, so OnDisable comes before OnDestroy.
  Sync(component);
  if (component.created_) Guarded(&component, [&] { component.OnDestroy(); });
  component.StopTasks();
}

void ComponentHooks::RunDestroyHooks(SceneObject& object) {
  object.destroying_ = true;
  // Walks a copy, since hooks may add or remove components. On a second pass destroying_ skips
  // those already done.
  for (const Ref<Component>& component : std::vector(object.components_)) {
    if (component) RunDestroyHook(*component);
  }
  for (const Ref<SceneObject>& child : object.children()) {
    // A hook may have rescued the child, by handing it back to a pool for instance.
    if (child && child->parent_.get() == &object) RunDestroyHooks(*child);
  }
}

void ComponentHooks::Retire(SceneObject& object) {
  for (const Ref<SceneObject>& child : std::exchange(object.children_, {})) Retire(*child);
  for (const Ref<Component>& component : std::exchange(object.components_, {})) component->Retire();
  object.Retire();
}

void ComponentHooks::Destroy(const std::vector<Ref<SceneObject>>& trees) {
  std::vector<Ref<SceneObject>> doomed;
  for (const Ref<SceneObject>& tree : trees) {
    // The flag also drops duplicates and trees already being destroyed.
    if (tree && !std::exchange(tree->destroying_, true)) doomed.push_back(tree);
  }
  // The doomed flag makes each tree inactive, which is what triggers the disable hooks.
  RefreshActivity(doomed);
  for (const Ref<SceneObject>& tree : doomed) {
    if (tree) RunDestroyHooks(*tree);
  }
  for (const Ref<SceneObject>& tree : doomed) {
    // Again, for whatever the hooks have put under the tree.
    if (tree) RunDestroyHooks(*tree);
    if (!tree) continue;
    tree->Unlink();
    Retire(*tree);
  }
}

void ComponentHooks::Destroy(Component& component) {
  if (component.destroying_) return;
  RunDestroyHook(component);
  // OnDestroy may have destroyed the whole object, and this component with it.
  if (!component.alive()) return;
  std::erase(component.object_->components_, Ref(&component));
  component.Retire();
}

void ComponentHooks::DestroyLater(Ref<Object> doomed, float delaySeconds) {
  TheLists().doomed.push_back({std::move(doomed), Time::preciseNow() + delaySeconds});
}

void ComponentHooks::RunDeferredDestroys() {
  std::vector<Doomed>& doomed = TheLists().doomed;
  // The size is read each time, so a destroy that a hook adds and that is already due runs in this
  // same pass.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i].due > Time::preciseNow()) continue;
    const Ref<Object> next = std::exchange(doomed[i].object, {});
    DestroyNow(next.As<SceneObject>());
    DestroyNow(next.As<Component>());
  }
  // Handled entries were emptied above; waiting ones whose object died some other way go too.
  std::erase_if(doomed, [](const Doomed& each) { return !each.object; });
}

// Leaves listedHooks_ untouched in the components, so it belongs after their destruction, as in
// Frame::Reset.
void ComponentHooks::Clear() { TheLists() = {}; }

}  // namespace engine
