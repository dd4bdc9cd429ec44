#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/data_node.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/core/timers.h"
#include "engine/core/type.h"

namespace engine {

// A behaviour attached to a scene object. Override the hooks you need; an error in one ends only
// that call.
class Component : public Object {
 public:
  // Empty in the constructor and after destruction.
  const Ref<SceneObject>& object() const { return object_; }
  const TypeInfo& type() const { return *type_; }
  std::string debugName() const override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on an object that is active in the hierarchy.
  bool activeAndEnabled() const { return running_; }

  template <class T>
  Ref<T> GetComponent() const {
    return object_->GetComponent<T>();
  }

  // Runs the task to its first wait, now. It ends when the object is hidden or this component is
  // destroyed, and does not start on a hidden object.
  TaskHandle StartTask(Task task);
  void StopTasks();

  // Timed calls in game time. They go on while the object is hidden and end with this component.
  TimerHandle CallAfter(float seconds, Action<> action);
  TimerHandle CallEvery(float firstSeconds, float intervalSeconds, Action<> action);
  void CancelCalls();

  // Called after a clip has written one of the described fields.
  virtual void OnFieldChanged() {}

  // For the content checker, on a dormant template: report what is missing with ReportFault.
  virtual void Validate() const {}
  // Logs an error under the file and line that this component came from.
  void ReportFault(std::string_view message) const;

 private:
  friend class ComponentHooks;
  friend class SceneObject;
  friend class TemplateBuilder;
  friend class ObjectCopier;

  enum FrameHook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // Once, with every field filled, when the object is first active (even if this is disabled).
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, later than OnCreate and before the first update.
  virtual void Start() {}
  // A component that does not override one of these three is dropped from its list at the first
  // call.
  virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdate; }
  virtual void Update() { unusedHooks_ |= kUpdate; }
  virtual void LateUpdate() { unusedHooks_ |= kLateUpdate; }
  virtual void OnDisable() {}
  // Only if OnCreate has run.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  Ref<SceneObject> object_;
  const TypeInfo* type_ = nullptr;
  SourceLocation origin_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool hostsTasks_ = false;
  uint8_t unusedHooks_ = 0;
  uint8_t listedHooks_ = 0;
};

// Destroys at the end of the frame, or of the frame in which `delaySeconds` of game time have
// passed. Empty references are ignored.
void Destroy(const Ref<SceneObject>& object, float delaySeconds = 0);
void Destroy(const Ref<Component>& component, float delaySeconds = 0);
// Destroys now. The memory still lasts for the frame, so a running method can finish.
void DestroyNow(const Ref<SceneObject>& object);
void DestroyNow(const Ref<Component>& component);

template <class T>
Ref<T> SceneObject::AddComponent() {
  return Ref<T>(static_cast<T*>(AddComponent(TypeOf<T>()).get()));
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const Ref<Component>& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return Ref<T>(found, component.get());
  }
  return {};
}

template <class T>
void SceneObject::CollectComponents(std::vector<Ref<T>>& found) const {
  for (const Ref<Component>& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component.get());
  }
}

}  // namespace engine
