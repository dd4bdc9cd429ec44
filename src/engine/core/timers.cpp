#include "engine/core/timers.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

struct detail::Timer {
  // False from the moment a single call is made, or when it is cancelled.
  bool pending = true;
};

namespace {

constexpr double kTimeTolerance = 1e-5;
constexpr auto kLane = Tasks::Moment::Timers;

// The host of the calls that have none. It is made before the program starts, so that no count
// of the objects in memory sees it come, and it lives for the whole run.
const Object& runHost = *new Object;

// Checks once a frame, from the frame after it was asked for, whether the call is due. A
// repeating call keeps its beat: it falls due `interval` after the time it was due, not after
// the frame it ran in.
Task Call(Action<> action, std::shared_ptr<detail::Timer> timer, double due, float interval) {
  for (;;) {
    co_await NextFrame();
    co_await Until([due] { return Time::preciseNow() >= due; });
    timer->pending = interval > 0;
    RunGuarded(action);
    if (!timer->pending) co_return;
    due += interval;
  }
}

}  // namespace

TimerHandle::TimerHandle(TaskHandle task, std::shared_ptr<detail::Timer> timer, const Object& host)
    : task_(std::move(task)), timer_(std::move(timer)), host_(&host) {}

bool TimerHandle::pending() const { return timer_ && timer_->pending && task_.running() && host_; }

void TimerHandle::Cancel() const {
  if (timer_) timer_->pending = false;
  task_.Stop();
}

TimerHandle Timers::After(float seconds, Action<> action, const Object* host) {
  return Every(seconds, 0, std::move(action), host);
}

TimerHandle Timers::Every(float firstSeconds, float intervalSeconds, Action<> action,
                          const Object* host) {
  const Object& owner = host ? *host : runHost;
  auto timer = std::make_shared<detail::Timer>();
  const double due = Time::preciseNow() + firstSeconds - kTimeTolerance;
  TaskHandle task =
      Tasks::Start(owner, Call(std::move(action), timer, due, intervalSeconds), kLane);
  return TimerHandle(std::move(task), std::move(timer), owner);
}

void Timers::CancelAllOf(const Object& host) { Tasks::StopAllOf(host, kLane); }

void Timers::RunDue() { Tasks::Resume(kLane); }

void Timers::Clear() { Tasks::StopLane(kLane); }

}  // namespace engine
