/*
 * Checks a component's requests and passes them on: enabling and destruction go to ComponentHooks,
 * tasks to Tasks and timed calls to Timers. The component goes along as the owner, which lets
 * StopTasks and CancelCalls end what it started.
 */
#include "engine/core/component.h"

#include "engine/core/component_hooks.h"
#include "engine/core/log.h"

namespace engine {
namespace {

bool MayDestroy(const Ref<SceneObject>& object) {
  if (object->isTemplate()) Log::Error("{0}: a template cannot be destroyed", object->path());
  return !object->isTemplate();
}

}  // namespace

std::string Component::debugName() const {
  return Format("{0} ({1})", object_ ? object_->path() : "a destroyed object", Object::debugName());
}

void Component::SetEnabled(bool enabled) {
  // The new value is stored first, and Sync runs only on a real change. Before creation the flag
  // is just kept.
  if (std::exchange(enabled_, enabled) != enabled && created_) ComponentHooks::Sync(*this);
}

TaskHandle Component::StartTask(Task task) {
  // object_ is empty once the component is destroyed, so alive() has to be tested before it is
  // followed.
  if (!alive() || destroying_ || !object_->activeInHierarchy()) {
    Log::Info("{0}: a task does not start on a hidden object", debugName());
    return {};
  }
  // Set before the start, because the task runs at once and may itself call StopTasks.
  hostsTasks_ = true;
  return Tasks::Start(*this, std::move(task));
}

void Component::StopTasks() {
  if (std::exchange(hostsTasks_, false)) Tasks::StopAllOf(*this);
}

TimerHandle Component::CallAfter(float seconds, Action<> action) {
  return Timers::After(seconds, std::move(action), this);
}

TimerHandle Component::CallEvery(float firstSeconds, float intervalSeconds, Action<> action) {
  return Timers::Every(firstSeconds, intervalSeconds, std::move(action), this);
}

void Component::CancelCalls() { Timers::CancelAllOf(*this); }

void Component::ReportFault(std::string_view message) const {
  Log::Error("{0}: {1}: {2}", origin_.text(), debugName(), message);
}

void Destroy(const Ref<SceneObject>& object, float delaySeconds) {
  // MayDestroy follows the reference, so the check for an empty one comes first.
  if (object && MayDestroy(object)) ComponentHooks::DestroyLater(object, delaySeconds);
}

void Destroy(const Ref<Component>& component, float delaySeconds) {
  if (component && MayDestroy(component->object())) {
    ComponentHooks::DestroyLater(component, delaySeconds);
  }
}

void DestroyNow(const Ref<SceneObject>& object) {
  if (object && MayDestroy(object)) ComponentHooks::Destroy({object});
}

void DestroyNow(const Ref<Component>& component) {
  if (component && MayDestroy(component->object())) ComponentHooks::Destroy(*component);
}

}  // namespace engine
