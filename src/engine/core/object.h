#pragma once

#include <bit>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace engine {

class EventBase;

// The base of everything that can be referred to, or called back, after it is gone. A destroyed
// object keeps its memory until the frame has ended and nothing pins it.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool alive() const { return line_.alive(); }

  // How the log names this object.
  virtual std::string debugName() const;

  // An Action that pins this object: `Bind(&Panel::Close)`, `Bind(&Panel::Pick, index)` (the values
  // are copied and passed first) or `Bind([this] { ... })`. It still runs after destruction.
  template <class F, class... Values>
  auto Bind(F function, Values... values) {
    return MakeBound(true, std::move(function), std::move(values)...);
  }

  // The same without the pin: it does nothing once this object is destroyed. Use it for an Action
  // that this object, or something it owns, stores in a field.
  template <class F, class... Values>
  auto BindWeak(F function, Values... values) {
    return MakeBound(false, std::move(function), std::move(values)...);
  }

  // How many objects are in memory, destroyed but pinned ones included.
  static int CountInMemory();

  // Frees the destroyed objects that nothing pins. The frame calls this at its end.
  static void FreeRetired();

 protected:
  // Runs when the owner lets go of a plain object, while Refs to it still hold.
  virtual void OnRelease() {}

  // Ends the life of a heap object: Refs read false and its events drop their listeners.
  void Retire();

 private:
  friend class EventBase;
  friend detail::Lifeline* detail::LifelineOf(const Object*);
  template <class>
  friend class Owned;

  template <class Method, class Class>
  static Class* ClassOf(Method Class::*);

  template <class F, class... Values>
  auto MakeBound(bool pinned, F function, Values... values) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      auto* self = static_cast<decltype(ClassOf(function))>(this);
      auto call = [self, function, values...]<class... Args>(Args&&... args)
        requires std::is_invocable_v<F, decltype(self), const Values&..., Args...>
      { return (self->*function)(values..., std::forward<Args>(args)...); };
      const auto key =
          sizeof...(Values) ? Binding::MethodKey{} : std::bit_cast<Binding::MethodKey>(function);
      return Bound<decltype(call)>{Binding(this, pinned, key), std::move(call)};
    } else {
      static_assert(sizeof...(Values) == 0, "a lambda captures its values itself");
      return Bound<F>{Binding(this, pinned, {}), std::move(function)};
    }
  }

  void Release();

  detail::LifelineHandle line_;
  std::vector<EventBase*> events_;
};

// The one owner of a plain Object, with a checked `->`. Letting go destroys the object.
template <class T>
class Owned {
 public:
  Owned() = default;
  Owned(std::nullptr_t) {}
  explicit Owned(T* object) : ref_(object) {}
  Owned(Owned&& other) noexcept : ref_(std::exchange(other.ref_, {})) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Owned(Owned<U>&& other) : ref_(std::exchange(other.ref_, {})) {}
  Owned& operator=(Owned other) noexcept {
    std::swap(ref_, other.ref_);
    return *this;
  }
  ~Owned() { Reset(); }

  void Reset() {
    if (Object* object = std::exchange(ref_, {}).owner()) object->Release();
  }

  explicit operator bool() const { return static_cast<bool>(ref_); }
  T* get() const { return ref_.get(); }
  T* operator->() const { return ref_.operator->(); }
  T& operator*() const { return *ref_; }
  const Ref<T>& ref() const { return ref_; }
  template <class U>
    requires std::is_convertible_v<T*, U*>
  operator Ref<U>() const {
    return ref_;
  }

 private:
  template <class>
  friend class Owned;

  Ref<T> ref_;
};

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

// A type's name with its namespaces, less the engine's own.
std::string TypeName(const std::type_info& type);

// Logs an error that ended a callback of `where` (which may be null).
void ReportFailure(const Object* where, const std::exception& error);

// Runs `body`. An error ends only that and is logged under `where`. Answers whether it finished.
template <class F>
bool Guarded(const Object* where, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    ReportFailure(where, error);
    return false;
  }
}

template <class... Args, class... Values>
bool RunGuarded(const Action<Args...>& action, Values&&... values) {
  return Guarded(action.owner(), [&] { action(std::forward<Values>(values)...); });
}

}  // namespace engine
