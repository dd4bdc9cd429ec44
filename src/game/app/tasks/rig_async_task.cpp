/*
 * Brings work to the main thread by two paths. Main-thread callers start an engine task directly,
 * while workers put functions into a locked inbox that Update empties, running each one there or
 * passing it on as a delayed call.
 */
#include "game/app/tasks/rig_async_task.h"

#include <mutex>
#include <vector>

#include "game/app/tasks/game.h"

namespace Orv::Util {

namespace {

constexpr float kShortestDelay = 0.0001f;

// What workers hand over, kept apart from the component, which only the main thread may touch.
class Inbox {
 public:
  struct Item {
    float delay;
    std::function<void()> function;
  };

  void Add(std::function<void()> function, float delay) {
    const std::lock_guard lock(mutex);
    items.push_back({delay, std::move(function)});
  }

  // Empties the list under the lock but hands it over to run outside, so a function may queue
  // another without a deadlock; that one waits for the next Take.
  std::vector<Item> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(items, {});
  }

  void Clear() {
    const std::lock_guard lock(mutex);
    items.clear();
  }

 private:
  std::mutex mutex;
  std::vector<Item> items;
};

Inbox inbox;

void EmptyInbox() { inbox.Clear(); }

Task StartNextFrame(Task routine) {
  co_await NextFrame();
  co_await std::move(routine);
}

}  // namespace

REGISTER_COMPONENT(RigAsyncTask);
// Functions still in the inbox at a reset are dropped, not run.
REGISTER_FRAME_STEP(Phase::Reset, -50, EmptyInbox);

void RigAsyncTask::QueueOnMainThread(Action<> action, float delay) {
  Instance()->StartTask(CallLater(std::move(action), delay));
}

void RigAsyncTask::QueueFromWorker(std::function<void()> function, float delay) {
  if (function) inbox.Add(std::move(function), delay);
}

TaskHandle RigAsyncTask::addCoroutine(Task routine) {
  return Instance()->StartTask(StartNextFrame(std::move(routine)));
}

void RigAsyncTask::OnAwake() { JoinBootObject(); }

void RigAsyncTask::Update() {
  for (Inbox::Item& item : inbox.Take()) {
    const Action<> call = Detached([](auto function) { function(); }, std::move(item.function));
    // The delay counts from this Update, not from the worker's call: 0.5 becomes a timed call,
    // while 0 runs now.
    if (item.delay > kShortestDelay) {
      QueueOnMainThread(call, item.delay);
    } else {
      Guarded(this, call);
    }
  }
}

}  // namespace Orv::Util
