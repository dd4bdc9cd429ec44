#pragma once

#include <functional>

#include "game/app/singleton.h"
#include "game/app/tasks/coroutine_scheduler.h"

namespace Orv::Util {

// The main-thread queue. It runs what it is handed in its next update, or once a delay in game time
// has passed, and steps the tasks of its own scheduler after that.
class RigAsyncTask : public RigSingleton<RigAsyncTask> {
 public:
  static void QueueOnMainThread(Action<> action, float delay = 0);
  // The same from any thread, for a function that holds only copies.
  static void QueueFromWorker(std::function<void()> function, float delay = 0);

  // The task's first step runs at the next update, not inside this call.
  static Framework::CoroutineNode addCoroutine(Task routine);

 private:
  void OnAwake() override;
  void Update() override;

  Framework::CoroutineScheduler scheduler;
};

}  // namespace Orv::Util
