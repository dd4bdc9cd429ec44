/*
 * Checks the ways of running work later: a worker thread, a queue pool, actions and coroutines on
 * the main thread, delayed calls, and sequences of steps. Jobs append to one shared string, so a
 * single comparison shows both which jobs ran and in what order. The fixture clears that string
 * before each test.
 */
#include <future>

#include "game/app/kit/step_control.h"
#include "game/app/tasks/async_task.h"
#include "game/app/tasks/game.h"
#include "game/app/tasks/rig_async_task.h"
#include "support/engine_test.h"

namespace {

using Orv::Util::AsyncTask;
using Orv::Util::RigAsyncTask;

std::string trace;

class TasksTest : public EngineTest {
 protected:
  TasksTest() { trace.clear(); }
};

TEST_F(TasksTest, TheWorkerRefusesWorkWhileBusyAndSurvivesBadJobs) {
  Frame::SetDeterministic(false);
  AsyncTask& worker = AsyncTask::Instance();
  std::promise<void> started;
  std::promise<void> release;
  EXPECT_TRUE(worker.RunAsync([&] {
    started.set_value();
    release.get_future().wait();
    throw std::runtime_error("broken");
  }));
  // Waiting here guarantees that the first job is already running, and it stays blocked until
  // release is set. Without this handshake the refusal on the next line would depend on thread
  // timing.
  started.get_future().wait();
  EXPECT_FALSE(worker.RunAsync([] { trace += "refused"; }));
  release.set_value();
  worker.WaitUntilIdle();
  EXPECT_TRUE(worker.RunAsync({}));
  worker.WaitUntilIdle();
  EXPECT_TRUE(worker.RunAsync([] { trace += "last"; }));
  worker.Join();
  EXPECT_EQ(trace, "last");
  EXPECT_FALSE(worker.RunAsync([] {}));
  Frame::SetDeterministic(true);
}

TEST_F(TasksTest, AcceptedWorkStillRunsAfterQuit) {
  std::promise<void> release;
  // The handler runs once for each item, so it needs a shared future, which can be waited on
  // repeatedly.
  Orv::Util::QueuePool<char> pool([gate = release.get_future().share()](char item) {
    gate.wait();
    trace += item;
  });
  for (const char item : {'a', 'b', 'c'}) pool.Enqueue(item);
  // Quitting comes while the gate is still shut, so no item can have been finished yet. Join must
  // then drain the whole queue in order.
  pool.QuitQueuePool();
  release.set_value();
  pool.Join();
  EXPECT_EQ(trace, "abc");
}

TEST_F(TasksTest, AFailingActionSparesTheRestOfItsBatch) {
  RigAsyncTask::QueueOnMainThread([] { trace += "late"; }, 0.5f);
  RigAsyncTask::QueueOnMainThread([] { throw std::runtime_error("broken"); });
  RigAsyncTask::QueueOnMainThread([] {
    trace += "a";
    // An action queued from inside a batch waits for a later one, so the trace is still "a" after
    // the first frame. It then grows to "ab", and the action delayed by 0.5 seconds adds "late".
    RigAsyncTask::QueueOnMainThread([] { trace += "b"; });
  });
  RunFrames();
  ExpectError("broken");
  EXPECT_EQ(trace, "a");
  RunSeconds(0.6f);
  EXPECT_EQ(trace, "ablate");
}

Task Inner() {
  co_await Seconds(0.5f);
  trace += "inner ";
}

Task Outer() {
  trace += "start ";
  co_await RigAsyncTask::addCoroutine(Inner());
  trace += "outer";
}

TEST_F(TasksTest, ScheduledTasksStartLaterAndWaitForEachOther) {
  RigAsyncTask::addCoroutine(Outer());
  EXPECT_EQ(trace, "");
  RunSeconds(0.4f);
  EXPECT_EQ(trace, "start ");
  RunSeconds(0.2f);
  EXPECT_EQ(trace, "start inner outer");
}

TEST_F(TasksTest, DelayedCallsOutliveScenesUnlessCancelled) {
  WriteContent("scenes/Empty.yaml", "children: {}");
  pellam::Game::DelayedCall([] { trace += "later"; }, 0);
  pellam::Game::CancelCall(pellam::Game::DelayedCall([] { trace += "never"; }, 0));
  // This call is requested last, yet its text comes first in the expected trace.
  Tarsk::GameCoroutine::DelayedCall([] { trace += "now "; }, 0);
  Scenes::LoadNow("Empty");
  RunFrames(2);
  EXPECT_EQ(trace, "now later");
}

struct TracedStep : Tarsk::WorkControl::Step {
  explicit TracedStep(bool endsAtOnce) : ends(endsAtOnce) {}
  void OnStart() override { trace += "("; }
  void OnUpdate(float) override { trace += "."; }
  void OnEnd() override { trace += ")"; }
  bool CanEnd() override { return ends; }
  bool ends;
};

TEST_F(TasksTest, StepsRunInTurnFreezeAndStopWithoutAnEnd) {
  using Tarsk::WorkControl::StepWorkingClass;
  const auto sequence = StepWorkingClass::Run([] { return true; }, MakeOwned<TracedStep>(true),
                                              MakeOwned<TracedStep>(false));
  StepWorkingClass::instance->canWork = false;
  RunFrames(5);
  EXPECT_EQ(trace, "");
  StepWorkingClass::instance->canWork = true;
  RunFrames(5);
  sequence->needStop = true;
  RunFrames(5);
  EXPECT_FALSE(sequence);
  // The first step gives "(.)", with one update before its end. The second never agrees to end, so
  // it adds "(" and dots until needStop cuts it off without a closing bracket.
  EXPECT_TRUE(trace.starts_with("(.)(..") && trace.ends_with(".")) << trace;
}

}  // namespace
