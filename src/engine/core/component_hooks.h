#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

// Calls the hooks of components, each at its time. Internal to the engine's core.
class ComponentHooks {
 public:
  // Runs whichever of OnCreate, OnEnable and OnDisable the component's present state calls for.
  static void Sync(Component& component);
  // Works out which objects of these trees are active now, and then syncs those that changed.
  static void RefreshActivity(const std::vector<Ref<SceneObject>>& trees);

  static void RunStarts();
  static void RunFixedUpdates() { RunList(Component::kFixedUpdate, &Component::FixedUpdate); }
  static void RunUpdates() { RunList(Component::kUpdate, &Component::Update); }
  static void RunLateUpdates() { RunList(Component::kLateUpdate, &Component::LateUpdate); }
  static void AnnouncePause(bool paused);
  static void AnnounceQuit();

  // All disable hooks run first, then all destroy hooks, and only then do Refs read false.
  static void Destroy(const std::vector<Ref<SceneObject>>& trees);
  static void Destroy(Component& component);

  static void DestroyLater(Ref<Object> doomed, float delaySeconds);
  static void RunDeferredDestroys();

  static void Clear();

 private:
  static void MarkActivity(SceneObject& object, bool parentActive,
                           std::vector<Ref<Component>>& changed);
  static void Enlist(Component& component);
  static void RunList(Component::FrameHook hook, void (Component::*method)());
  static void RunDestroyHook(Component& component);
  static void RunDestroyHooks(SceneObject& object);
  static void Retire(SceneObject& object);
};

}  // namespace engine
