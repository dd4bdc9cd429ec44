#pragma once

#include "game/app/singleton.h"
#include "game/app/tasks/queue_pool.h"

namespace Orv::Util {

// The game's one worker thread, for file writes that must not stall a frame.
class AsyncTask : public Object, public Singleton<AsyncTask> {
 public:
  // Runs on the worker, so it holds copies: no Ref, no Action, no game object.
  using Job = std::function<void()>;

  AsyncTask();

  // Refuses the job while another one is running, and after Quit. In a scripted run the job has
  // finished when this returns, so that the run repeats.
  bool RunAsync(Job job);
  // Blocks until every accepted job has run; the next RunAsync is then accepted.
  void WaitUntilIdle() { pool.WaitUntilIdle(); }
  // From any thread. Accepted jobs still run.
  void Quit() { pool.QuitQueuePool(); }
  // From the main thread: quits and waits for the thread's end.
  void Join() { pool.Join(); }

 private:
  static void work(Job& job);

  QueuePool<Job> pool;
};

}  // namespace Orv::Util
