#include "engine/core/timers.h"

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

struct detail::Timer {
  Action<> action;
  std::optional<Ref<const Object>> host;
  double due = 0;
  float interval = 0;
  int madeInFrame = 0;
  bool pending = true;

  void Cancel() {
    pending = false;
    action = nullptr;
  }
};

namespace {

constexpr double kTimeTolerance = 1e-5;

std::vector<std::shared_ptr<detail::Timer>>& All() {
  static auto& timers = *new std::vector<std::shared_ptr<detail::Timer>>;
  return timers;
}

}  // namespace

bool TimerHandle::pending() const {
  const auto timer = timer_.lock();
  return timer && timer->pending && (!timer->host || *timer->host);
}

void TimerHandle::Cancel() const {
  if (const auto timer = timer_.lock()) timer->Cancel();
}

TimerHandle Timers::After(float seconds, Action<> action, const Object* host) {
  return Every(seconds, 0, std::move(action), host);
}

TimerHandle Timers::Every(float firstSeconds, float intervalSeconds, Action<> action,
                          const Object* host) {
  auto timer = std::make_shared<detail::Timer>();
  timer->action = std::move(action);
  if (host) timer->host = Ref(host);
  timer->due = Time::preciseNow() + firstSeconds - kTimeTolerance;
  timer->interval = intervalSeconds;
  timer->madeInFrame = Time::frame();
  All().push_back(timer);
  return TimerHandle(timer);
}

void Timers::CancelAllOf(const Object& host) {
  for (const auto& timer : All()) {
    if (timer->host && timer->host->get() == &host) timer->Cancel();
  }
}

void Timers::RunDue() {
  for (size_t i = 0, count = All().size(); i < count; ++i) {
    detail::Timer& timer = *All()[i];
    if (timer.host && !*timer.host) timer.Cancel();
    if (!timer.pending || timer.madeInFrame == Time::frame()) continue;
    if (Time::preciseNow() < timer.due) continue;
    timer.pending = timer.interval > 0;
    timer.due += timer.interval;
    RunGuarded(Action<>(timer.action));
  }
  std::erase_if(All(), [](const auto& timer) { return !timer->pending; });
}

void Timers::Clear() { All().clear(); }

}  // namespace engine
