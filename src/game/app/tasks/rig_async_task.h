#pragma once

#include <functional>

#include "game/app/singleton.h"

namespace Orv::Util {

// The main-thread queue: a face over the engine's tasks, for callers that have no object of their
// own to run them on. It calls what it is handed in a later frame, or once a delay in game time has
// passed.
class RigAsyncTask : public RigSingleton<RigAsyncTask> {
 public:
  static void QueueOnMainThread(Action<> action, float delay = 0);
  // The same from any thread, for a function that holds only copies.
  static void QueueFromWorker(std::function<void()> function, float delay = 0);

  // The task's first step runs in the next frame, not inside this call.
  static TaskHandle addCoroutine(Task routine);

 private:
  void OnAwake() override;
  void Update() override;
};

}  // namespace Orv::Util
