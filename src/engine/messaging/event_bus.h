#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

// The name of an event and the types of what it carries. Each is declared once, beside its owner:
//
//   inline constexpr EventName<int> kEnterLevel{"ENTER_LEVEL"};
template <class... Args>
struct EventName {
  constexpr explicit EventName(const char* text) : name(text) {}
  std::string_view name;
};

// Named events between parts of the game that do not know each other:
//
//   EventBus::Add(kEnterLevel, Bind(&Hub::Enter));
//   EventBus::Broadcast(kEnterLevel, stageId);
//
// With an EventName, a listener or a broadcast of the wrong types does not compile. By a bare name,
// sender and listener must agree on the exact argument types (texts travel as std::string, objects
// as Ref), and a mismatch is logged as an error. A listener that takes nothing ignores the
// arguments. A listener goes when its owner is destroyed, and at each single scene load unless its
// event is permanent. Main thread only.
class EventBus {
 public:
  template <class... Args>
  static void Add(const EventName<Args...>& event, std::type_identity_t<Action<Args...>> listener) {
    Add<Args...>(event.name, std::move(listener));
  }
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static void Add(const EventName<Args...>& event, Action<> listener) {
    Add<>(event.name, std::move(listener));
  }
  template <class... Args>
  static void AddPermanent(const EventName<Args...>& event,
                           std::type_identity_t<Action<Args...>> listener) {
    AddPermanent<Args...>(event.name, std::move(listener));
  }
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static void AddPermanent(const EventName<Args...>& event, Action<> listener) {
    AddPermanent<>(event.name, std::move(listener));
  }
  template <class... Args>
  static void Remove(const EventName<Args...>& event,
                     const std::type_identity_t<Action<Args...>>& listener) {
    Remove<Args...>(event.name, listener);
  }
  template <class... Args>
  static void Remove(const EventName<Args...>& event, const Object* owner) {
    Remove(event.name, owner);
  }
  template <class... Args, class... Values>
    requires(sizeof...(Args) == sizeof...(Values) &&
             (std::is_convertible_v<const Values&, Args> && ...))
  static void Broadcast(const EventName<Args...>& event, const Values&... values) {
    const std::tuple<Args...> arguments(static_cast<Args>(values)...);
    Deliver(event.name, typeid(arguments), &arguments);
  }
  template <class... Args>
  static void MarkPermanent(const EventName<Args...>& event) {
    MarkPermanent(event.name);
  }
  template <class... Args>
  static bool IsPermanent(const EventName<Args...>& event) {
    return IsPermanent(event.name);
  }
  template <class... Args>
  static bool HasListeners(const EventName<Args...>& event) {
    return HasListeners(event.name);
  }

  template <class... Args>
  static void Add(std::string_view event, std::type_identity_t<Action<Args...>> listener) {
    const auto call = [listener](const void* arguments) {
      if constexpr (sizeof...(Args) == 0) {
        listener();
      } else {
        std::apply(listener, *static_cast<const std::tuple<Args...>*>(arguments));
      }
    };
    Subscribe(event, {&typeid(std::tuple<Args...>), listener, call}, listener.owner());
  }

  // Marks the event permanent, then listens to it.
  template <class... Args>
  static void AddPermanent(std::string_view event, std::type_identity_t<Action<Args...>> listener) {
    MarkPermanent(event);
    Add<Args...>(event, std::move(listener));
  }

  // `Remove<int>(name, Bind(&X::Method))` finds `Add<int>(name, Bind(&X::Method))`.
  template <class... Args>
  static void Remove(std::string_view event,
                     const std::type_identity_t<Action<Args...>>& listener) {
    RemoveLatest(event, [&](const std::any& other) {
      const auto* action = std::any_cast<Action<Args...>>(&other);
      return action && *action == listener;
    });
  }

  // Removes an object's listeners, of one event or of all.
  static void Remove(std::string_view event, const Object* owner);
  static void RemoveAllOf(const Object* owner);

  // Calls the listeners now, oldest first. One that fails does not stop the rest. Those added
  // meanwhile wait for the next broadcast, and those removed meanwhile are left out.
  template <class... Args>
  static void Broadcast(std::string_view event, const Args&... args) {
    const std::tuple arguments = std::make_tuple(AsArgument(args)...);
    Deliver(event, typeid(arguments), &arguments);
  }

  static void MarkPermanent(std::string_view event);
  static bool IsPermanent(std::string_view event);
  static bool HasListeners(std::string_view event);

  // Drops the listeners of every event that is not permanent, as a scene load does.
  static void CleanUp();

  // A listener with its argument types erased.
  struct Listener {
    const std::type_info* signature;
    std::any action;
    std::function<void(const void* arguments)> call;
  };

 private:
  template <class T>
  static auto AsArgument(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(value);
    } else if constexpr (std::is_pointer_v<T>) {
      return Ref(value);
    } else {
      return value;
    }
  }

  static void Subscribe(std::string_view event, Listener listener, const Object* owner);
  static void RemoveLatest(std::string_view event,
                           const std::function<bool(const std::any&)>& matches);
  static void Deliver(std::string_view event, const std::type_info& signature,
                      const void* arguments);
};

}  // namespace engine
