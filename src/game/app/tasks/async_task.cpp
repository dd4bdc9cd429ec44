#include "game/app/tasks/async_task.h"

namespace Orv::Util {

namespace {

void JoinWorker() {
  if (AsyncTask::HasInstance()) AsyncTask::Instance().Join();
}

}  // namespace

// Before anything that a job may still be using is forgotten.
REGISTER_FRAME_STEP(Phase::Reset, -100, JoinWorker);

AsyncTask::AsyncTask() : pool(&AsyncTask::work) {}

bool AsyncTask::RunAsync(Job job) {
  if (pool.State() == QueuePoolState::Working || !pool.Enqueue(std::move(job))) return false;
  if (Frame::deterministic()) pool.WaitUntilIdle();
  return true;
}

void AsyncTask::work(Job& job) {
  try {
    if (job) job();
  } catch (const std::exception& error) {
    Log::Warning("A job of the worker failed: {0}", error.what());
  }
}

}  // namespace Orv::Util
