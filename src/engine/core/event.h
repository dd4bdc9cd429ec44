#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// What an object needs to know of its events: how to empty them.
class EventBase {
 public:
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  virtual void Clear() = 0;

 protected:
  explicit EventBase(Object* owner) {
    if (owner) owner->events_.push_back(this);
  }
  ~EventBase() = default;
};

// A list of listeners. Declare it as a direct member, `Event<int> changed{this};`, so that it drops
// them when its owner is destroyed; a static one takes `{nullptr}`.
template <class... Args>
class Event final : public EventBase {
 public:
  explicit Event(Object* owner) : EventBase(owner) {}

  void Add(Action<Args...> listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  // Removes the latest equal listener; `Remove(Bind(&X::Method))` finds `Add(Bind(&X::Method))`.
  void Remove(const Action<Args...>& listener) {
    auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
  }
  void RemoveAllOf(const Object* owner) {
    std::erase_if(listeners_, [owner](const auto& each) { return each.owner() == owner; });
  }
  // Makes `listener` the only one.
  void Set(Action<Args...> listener) {
    Clear();
    Add(std::move(listener));
  }
  void Clear() override { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  // Calls those that were listening when the call began. One that fails does not stop the rest.
  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) RunGuarded(listener, args...);
  }

 private:
  std::vector<Action<Args...>> listeners_;
};

}  // namespace engine
