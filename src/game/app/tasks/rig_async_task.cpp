#include "game/app/tasks/rig_async_task.h"

#include <list>
#include <mutex>

namespace Orv::Util {

namespace {

constexpr float kShortestDelay = 0.0001f;

// Kept apart from the component, which only the main thread may touch.
class Queue {
 public:
  struct DelayedQueueItem {
    float time;
    std::function<void()> action;
  };
  using Batch = std::list<DelayedQueueItem>;

  void Add(std::function<void()> action, float delay) {
    const std::lock_guard lock(mutex);
    (delay > kShortestDelay ? _delayed : _actions).push_back({mTime + delay, std::move(action)});
  }

  // The immediate actions, then the due ones, each in the order they were queued.
  Batch TakeDue(float now) {
    const std::lock_guard lock(mutex);
    mTime = now;
    Batch due = std::exchange(_actions, {});
    for (auto item = _delayed.begin(); item != _delayed.end();) {
      const auto candidate = item++;
      if (candidate->time <= now) due.splice(due.end(), _delayed, candidate);
    }
    return due;
  }

  void Restart(float now) {
    const std::lock_guard lock(mutex);
    mTime = now;
    _actions.clear();
    _delayed.clear();
  }

 private:
  std::mutex mutex;
  float mTime = 0;
  Batch _actions;
  Batch _delayed;
};

Queue queue;

void EmptyQueue() { queue.Restart(0); }

}  // namespace

REGISTER_COMPONENT(RigAsyncTask);
REGISTER_FRAME_STEP(Phase::Reset, -50, EmptyQueue);

void RigAsyncTask::QueueOnMainThread(Action<> action, float delay) {
  Instance();
  queue.Add([action = std::move(action)] { RunGuarded(action); }, delay);
}

void RigAsyncTask::QueueFromWorker(std::function<void()> function, float delay) {
  if (function) queue.Add(std::move(function), delay);
}

Framework::CoroutineNode RigAsyncTask::addCoroutine(Task routine) {
  return Instance()->scheduler.StartCoroutine(std::move(routine));
}

void RigAsyncTask::OnAwake() {
  JoinBootObject();
  queue.Restart(Time::now());
}

void RigAsyncTask::Update() {
  for (const auto& item : queue.TakeDue(Time::now())) Guarded(this, item.action);
  scheduler.UpdateAllCoroutines(Time::frame(), Time::now());
}

}  // namespace Orv::Util
