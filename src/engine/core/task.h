#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

// What a task waits for. Make one with the functions below and `co_await` it.
struct Wait {
  enum class Kind { Frames, Seconds, RealSeconds, Condition, FixedStep, EndOfFrame, Pass };
  Kind kind = Kind::Frames;
  float amount = 1;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
inline Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<float>(count)}; }
// Game time. Even for 0 the task goes on in a later frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// The next pass of the task's lane, which may still come in this frame.
inline Wait NextPass() { return {Wait::Kind::Pass}; }
// Asked once a frame; does not wait if it already holds. The lambda lives and dies with the task,
// so it may capture anything.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

// A load, a request, a started task: any copyable handle with `done()` can be awaited.
template <class T>
concept Operation = requires(const T& operation) {
  { operation.done() } -> std::convertible_to<bool>;
};

// A function that waits across frames. It does nothing until Component::StartTask runs it or
// another task awaits it. A method pins its object. Parameters are taken by value, and a lambda
// cannot be a task.
class [[nodiscard]] Task {
 public:
  class Promise;

  Task() = default;
  Task(Task&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(promise_, other.promise_);
    return *this;
  }
  ~Task();

  explicit operator bool() const { return promise_ != nullptr; }

  // For schedulers: runs to the next wait and answers whether there is one. The task's error comes
  // out of this call and ends it.
  bool Step();
  const Wait& wait() const;

 private:
  explicit Task(Promise* promise) : promise_(promise) {}

  Promise* promise_ = nullptr;
};

class Task::Promise {
 public:
  struct Pause {
    bool ready;
    bool await_ready() const { return ready; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };
  struct Nested {
    Promise* outer;
    bool await_ready() const { return !outer->inner_.Step(); }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  Promise() = default;
  template <std::derived_from<Object> Self, class... Args>
  explicit Promise(Self& self, Args&...) : pin_(&self), pinned_(true) {}

  Task get_return_object() { return Task(this); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error_ = std::current_exception(); }

  Pause await_transform(Wait wait);
  Nested await_transform(Task inner);
  template <Operation T>
  Pause await_transform(T operation) {
    return await_transform(Until([operation] { return operation.done(); }));
  }

 private:
  friend class Task;

  auto handle() { return std::coroutine_handle<Promise>::from_promise(*this); }

  Pin pin_;
  bool pinned_ = false;
  Wait wait_;
  Task inner_;
  std::exception_ptr error_;
};

namespace detail {

struct RunningTask;

template <class T>
constexpr bool kSafeTaskParameter = !std::is_reference_v<T> && !std::is_pointer_v<T> &&
                                    !std::is_same_v<std::remove_cv_t<T>, std::string_view>;

}  // namespace detail

// A started task. Empty and stale handles are harmless.
class TaskHandle {
 public:
  TaskHandle() = default;

  bool running() const;
  bool done() const { return !running(); }
  // Whether the handle was ever given a task.
  explicit operator bool() const { return task_ != nullptr; }
  // A task that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class Tasks;
  explicit TaskHandle(std::shared_ptr<detail::RunningTask> task) : task_(std::move(task)) {}

  std::shared_ptr<detail::RunningTask> task_;
};

// The scheduler behind Component::StartTask. A task goes on in its lane: the frame's update, the
// pass of timed calls just before it (Timers), or the tweens' pass just after it (Tweens).
class Tasks {
 public:
  enum class Moment { Update, FixedStep, EndOfFrame, Timers, Tweens };

  static TaskHandle Start(const Object& host, Task task, Moment lane = Moment::Update);
  static void StopAllOf(const Object& host, Moment lane = Moment::Update);
  static void StopLane(Moment lane);
  static void Resume(Moment moment);
};

}  // namespace engine

template <>
struct std::coroutine_traits<engine::Task> {
  using promise_type = engine::Task::Promise;
};

template <class First, class... Rest>
struct std::coroutine_traits<engine::Task, First, Rest...> {
  static_assert(engine::detail::kSafeTaskParameter<First> ||
                    std::is_base_of_v<engine::Object, std::remove_cvref_t<First>>,
                "a task is a named function or a method of an Object, with by-value parameters");
  static_assert((engine::detail::kSafeTaskParameter<Rest> && ...),
                "a task takes its parameters by value");
  using promise_type = engine::Task::Promise;
};
