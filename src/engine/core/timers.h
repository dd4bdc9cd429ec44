#pragma once

#include <memory>

#include "engine/core/action.h"
#include "engine/core/task.h"

namespace engine {

namespace detail {
struct Timer;
}

// A timed call. Empty and stale handles are harmless.
class TimerHandle {
 public:
  TimerHandle() = default;

  bool pending() const;
  void Cancel() const;

 private:
  friend class Timers;
  TimerHandle(TaskHandle task, std::shared_ptr<detail::Timer> timer, const Object& host);

  TaskHandle task_;
  std::shared_ptr<detail::Timer> timer_;
  Ref<const Object> host_;
};

// Calls that fall due in game time, never in the frame that asks for them. Each is a task of its
// host's, in the lane that the frame runs just before the other tasks. One with a host ends when
// the host is destroyed, but not when it is hidden; one without outlives scenes.
class Timers {
 public:
  static TimerHandle After(float seconds, Action<> action, const Object* host = nullptr);
  static TimerHandle Every(float firstSeconds, float intervalSeconds, Action<> action,
                           const Object* host = nullptr);
  static void CancelAllOf(const Object& host);

 private:
  friend class Frame;
  static void RunDue();
  static void Clear();
};

}  // namespace engine
