#pragma once

#include <memory>

#include "engine/core/action.h"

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
  explicit TimerHandle(std::weak_ptr<detail::Timer> timer) : timer_(std::move(timer)) {}

  std::weak_ptr<detail::Timer> timer_;
};

// Calls that fall due in game time, never in the frame that asks for them. One with a host ends
// when the host is destroyed, but not when it is hidden; one without outlives scenes.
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
