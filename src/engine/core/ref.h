#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

namespace detail {

// The small record that handles point at. It outlives its object for as long as any handle does.
struct Lifeline {
  Object* object = nullptr;  // Null once the memory is gone.
  int handles = 1;
  int pins = 0;
  bool alive = true;
};

// A counted hold on a lifeline.
class LifelineHandle {
 public:
  LifelineHandle() = default;
  explicit LifelineHandle(Lifeline* line) : line_(line) {
    if (line_) ++line_->handles;
  }
  LifelineHandle(const LifelineHandle& other) : LifelineHandle(other.line_) {}
  LifelineHandle(LifelineHandle&& other) noexcept : line_(std::exchange(other.line_, nullptr)) {}
  LifelineHandle& operator=(LifelineHandle other) noexcept {
    std::swap(line_, other.line_);
    return *this;
  }
  ~LifelineHandle() {
    if (line_ && --line_->handles == 0) Free(line_);
  }

  Lifeline* get() const { return line_; }
  bool alive() const { return line_ && line_->alive; }

 private:
  static void Free(Lifeline* line);

  Lifeline* line_ = nullptr;
};

Lifeline* LifelineOf(const Object* object);
[[noreturn]] void ThrowEmpty(const std::type_info& pointerType, const char* handleKind);

}  // namespace detail

// A weak, checked handle. It reads as false once its object is destroyed, and `->` on an empty one
// throws. T is an Object, or an interface that the object implements. Main thread only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* object) : pointer_(object), line_(detail::LifelineOf(object)) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : pointer_(other.get()), line_(other.line_) {}

  // A handle to `part`, which is a base or an interface of `owner`.
  Ref(T* part, const Object* owner)
      : pointer_(part), line_(part ? detail::LifelineOf(owner) : nullptr) {}

  explicit operator bool() const { return line_.alive(); }
  T* get() const { return line_.alive() ? pointer_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!line_.alive()) detail::ThrowEmpty(typeid(T*), "reference");
    return pointer_;
  }

  // The same object as another type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()), owner());
  }

  // The object behind the handle, whatever T is; null once destroyed.
  Object* owner() const { return line_.alive() ? line_.get()->object : nullptr; }

  // Stays the same after destruction, so that handles can be keys.
  const void* identity() const { return line_.get(); }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return identity() == other.identity();
  }
  bool operator==(std::nullptr_t) const { return !line_.alive(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  template <class>
  friend class Ref;

  T* pointer_ = nullptr;
  detail::LifelineHandle line_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const {
    return std::hash<const void*>()(ref.identity());
  }
};
