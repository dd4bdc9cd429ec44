#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

// Keeps an object's memory, though not its life, so that its plain fields stay readable.
class Pin {
 public:
  Pin() = default;
  explicit Pin(const Object* object) : line_(detail::LifelineOf(object)) { Count(+1); }
  Pin(const Pin& other) : line_(other.line_) { Count(+1); }
  Pin(Pin&&) noexcept = default;
  Pin& operator=(Pin other) noexcept {
    std::swap(line_, other.line_);
    return *this;
  }
  ~Pin() { Count(-1); }

  // Null for an empty pin, and when the object was a variable that has gone out of scope.
  Object* get() const { return line_.get() ? line_.get()->object : nullptr; }

 private:
  void Count(int change) {
    if (line_.get()) line_.get()->pins += change;
  }

  detail::LifelineHandle line_;
};

// Whom a callback belongs to, and how it holds them.
class Binding {
 public:
  using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

  Binding() = default;
  Binding(const Object* owner, bool pinned, MethodKey method)
      : line_(detail::LifelineOf(owner)), pin_(pinned ? owner : nullptr), method_(method) {}

  bool callable() const { return !line_.get() || line_.alive() || pin_.get(); }
  const Object* owner() const { return line_.get() ? line_.get()->object : nullptr; }
  bool SameMethod(const Binding& other) const {
    return method_ != MethodKey{} && method_ == other.method_ && line_.get() == other.line_.get();
  }

 private:
  detail::LifelineHandle line_;
  Pin pin_;
  MethodKey method_{};
};

// What Bind, BindWeak and Detached give. It converts to any Action that its function fits.
template <class F>
struct Bound {
  Binding binding;
  F function;
};

// For a call where there is no object to bind to: a function that captures nothing, and the values
// to pass it first, copied as Bind copies them: `Detached([](Ref<Icon> icon) { ... }, icon)`. A
// lambda that captures anything, `this` above all, does not compile here, and neither does a raw
// pointer among the values: hand over Refs and values.
template <class F, class... Values>
concept Detachable = (std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) &&
                     !(std::is_pointer_v<Values> || ...);

template <class F, class... Values>
  requires Detachable<F, Values...>
auto Detached(F function, Values... values) {
  if constexpr (sizeof...(Values) == 0) {
    return Bound<F>{Binding(), std::move(function)};
  } else {
    auto call = [function, values...]<class... Args>(Args&&... args)
      requires std::is_invocable_v<const F&, const Values&..., Args...>
    { return function(values..., std::forward<Args>(args)...); };
    return Bound<decltype(call)>{Binding(), std::move(call)};
  }
}

template <class Signature>
class Callback;

// A function to run later that cannot dangle. Made by Bind, BindWeak or Detached, or from a
// function that captures nothing. Calling an empty one does nothing and gives R's default.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires std::is_invocable_r_v<R, F&, Args...>
  Callback(Bound<F> bound) : body_(new BodyOf<F>(std::move(bound))) {}

  template <class F>
    requires(std::is_empty_v<F> || std::is_pointer_v<F>) && std::is_invocable_r_v<R, F&, Args...>
  Callback(F function) : Callback(Detached(function)) {}

  R operator()(Args... args) const {
    // The copy lets a callback overwrite the very variable that it is called through.
    const std::shared_ptr<Body> body = body_;
    if (!body || !body->binding.callable()) return R();
    return body->Call(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return body_ != nullptr; }
  const Object* owner() const { return body_ ? body_->binding.owner() : nullptr; }

  // Copies are equal, and so are two bindings of one method to one object.
  bool operator==(const Callback& other) const {
    return body_ == other.body_ ||
           (body_ && other.body_ && body_->binding.SameMethod(other.body_->binding));
  }

 private:
  struct Body {
    explicit Body(Binding binding) : binding(std::move(binding)) {}
    virtual ~Body() = default;
    virtual R Call(Args... args) = 0;
    Binding binding;
  };

  template <class F>
  struct BodyOf final : Body {
    explicit BodyOf(Bound<F> bound)
        : Body(std::move(bound.binding)), function(std::move(bound.function)) {}
    R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
    F function;
  };

  std::shared_ptr<Body> body_;
};

template <class... Args>
using Action = Callback<void(Args...)>;
using Condition = Callback<bool()>;

}  // namespace engine
