#include "engine/core/task.h"

#include <vector>

#include "engine/core/time.h"

namespace engine {

struct detail::RunningTask {
  Task task;
  Ref<const Object> host;
  Tasks::Moment lane = Tasks::Moment::Update;
  double due = 0;
  int waitingSinceFrame = 0;
  bool stepping = false;
  bool ended = false;
};

namespace {

using detail::RunningTask;

// Sums of frame lengths fall a hair short of the round figures that tasks wait for.
constexpr double kTimeTolerance = 1e-5;

std::vector<std::shared_ptr<RunningTask>>& Running() {
  static auto& running = *new std::vector<std::shared_ptr<RunningTask>>;
  return running;
}

void End(RunningTask& running) {
  running.ended = true;
  if (!running.stepping) running.task = {};
}

void Advance(RunningTask& running) {
  bool waits = false;
  running.stepping = true;
  Guarded(running.host.get(), [&] { waits = running.task.Step(); });
  running.stepping = false;
  if (!waits || running.ended) return End(running);

  const Wait& wait = running.task.wait();
  running.waitingSinceFrame = Time::frame();
  running.due = wait.amount - kTimeTolerance +
                (wait.kind == Wait::Kind::RealSeconds ? Time::preciseReal() : Time::preciseNow());
}

bool IsDue(const RunningTask& running, Tasks::Moment moment) {
  const Wait& wait = running.task.wait();
  if (wait.kind == Wait::Kind::FixedStep) return moment == Tasks::Moment::FixedStep;
  if (wait.kind == Wait::Kind::EndOfFrame) return moment == Tasks::Moment::EndOfFrame;

  if (moment != running.lane) return false;
  if (wait.kind == Wait::Kind::Pass) return true;
  const int framesWaited = Time::frame() - running.waitingSinceFrame;
  if (framesWaited == 0) return false;
  switch (wait.kind) {
    case Wait::Kind::Seconds:
      return Time::preciseNow() >= running.due;
    case Wait::Kind::RealSeconds:
      return Time::preciseReal() >= running.due;
    case Wait::Kind::Condition:
      return wait.condition();
    default:
      return static_cast<float>(framesWaited) >= wait.amount;
  }
}

}  // namespace

Task::~Task() {
  if (promise_) promise_->handle().destroy();
}

bool Task::Step() {
  if (!promise_ || promise_->handle().done()) return false;
  if (promise_->pinned_ && !promise_->pin_.get()) return false;
  if (promise_->inner_.Step()) return true;
  promise_->handle().resume();
  if (promise_->error_) std::rethrow_exception(std::exchange(promise_->error_, nullptr));
  return !promise_->handle().done();
}

const Wait& Task::wait() const {
  const Task& inner = promise_->inner_;
  return inner && !inner.promise_->handle().done() ? inner.wait() : promise_->wait_;
}

Task::Promise::Pause Task::Promise::await_transform(Wait wait) {
  inner_ = {};
  wait_ = std::move(wait);
  return {wait_.kind == Wait::Kind::Condition && wait_.condition()};
}

Task::Promise::Nested Task::Promise::await_transform(Task inner) {
  inner_ = std::move(inner);
  return {this};
}

bool TaskHandle::running() const { return task_ && !task_->ended; }

void TaskHandle::Stop() const {
  // The copy keeps the record when the task's own frame holds this handle.
  if (const auto task = task_) End(*task);
}

TaskHandle Tasks::Start(const Object& host, Task task, Moment lane) {
  const auto running = std::make_shared<RunningTask>(std::move(task), Ref(&host), lane);
  Running().push_back(running);
  Advance(*running);
  return TaskHandle(running);
}

void Tasks::StopAllOf(const Object& host, Moment lane) {
  const void* identity = detail::LifelineOf(&host);
  for (size_t i = 0; i < Running().size(); ++i) {
    if (Running()[i]->host.identity() == identity && Running()[i]->lane == lane) End(*Running()[i]);
  }
}

void Tasks::StopLane(Moment lane) {
  for (size_t i = 0; i < Running().size(); ++i) {
    if (Running()[i]->lane == lane) End(*Running()[i]);
  }
}

void Tasks::Resume(Moment moment) {
  // Tasks that start during the pass are appended, and wait for the next one.
  for (size_t i = 0, count = Running().size(); i < count; ++i) {
    RunningTask& running = *Running()[i];
    if (running.ended) continue;
    bool due = false;
    running.stepping = true;
    const bool sound =
        running.host && Guarded(running.host.get(), [&] { due = IsDue(running, moment); });
    running.stepping = false;
    if (!sound || running.ended) {
      End(running);
    } else if (due) {
      Advance(running);
    }
  }
  std::erase_if(Running(), [](const auto& running) { return running->ended; });
}

}  // namespace engine
