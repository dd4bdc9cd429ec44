/*
 * Runs the engine's frame: clocks, registered steps, component hooks, timers and tasks, in a fixed
 * order. Modules register steps by phase, and Step runs those phases around the core's own work.
 * During a standstill it skips RunLogic and calls just starts, updates and late updates, which
 * ComponentHooks limits to the exempt object's components.
 */
#include "engine/core/frame.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/component_hooks.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A large time scale must not make one frame arbitrarily long.
constexpr int kMostFixedStepsPerFrame = 16;

struct FrameStep {
  int order;
  std::string_view name;
  void (*run)();
};

std::vector<FrameStep>& StepsOf(Phase phase) {
  // A static inside the function exists on first use, so steps can register during static
  // initialization, whatever the order of source files. The size relies on Reset being the last
  // phase.
  static std::array<std::vector<FrameStep>, static_cast<size_t>(Phase::Reset) + 1> steps;
  return steps[static_cast<size_t>(phase)];
}

void RunPhase(Phase phase) {
  for (const FrameStep& step : StepsOf(phase)) Guarded(nullptr, step.run);
}

// When this object is destroyed the Ref reads false, which ends the standstill by itself.
Ref<SceneObject> exemptFromStandstill;
double unsimulatedSeconds = 0;
bool isDeterministic = false;
bool isPaused = false;

}  // namespace

bool Frame::Register(Phase phase, int order, const char* name, void (*step)()) {
  StepsOf(phase).push_back({order, name, step});
  // Sorting by name within an order makes the sequence independent of the order of registration.
  // The name is kept as a view, so it must stay alive; the macro passes a literal.
  std::ranges::sort(StepsOf(phase), {},
                    [](const FrameStep& each) { return std::tie(each.order, each.name); });
  return true;
}

void Frame::Step(const std::function<void()>& draw) {
  // A standstill that begins inside a frame lets that frame's clocks, tasks and tweens finish.
  const bool running = !standstill();
  if (running) {
    ++Time::frame_;
    Time::real_ += 1.0 / Time::kFramesPerSecond;
    Time::game_ += Time::scale_ / static_cast<double>(Time::kFramesPerSecond);
    Time::delta_ = Time::scale_ * Time::kFrameSeconds;
  }
  RunPhase(Phase::Input);
  if (running) {
    RunLogic();
  } else {
    ComponentHooks::RunStarts();
    ComponentHooks::RunUpdates();
    ComponentHooks::RunLateUpdates();
  }
  RunPhase(Phase::Layout);
  if (draw) Guarded(nullptr, draw);
  if (running) Tasks::Resume(Tasks::Moment::EndOfFrame);
  ComponentHooks::RunDeferredDestroys();
  RunPhase(Phase::End);
  // Comes last because a hook earlier in the frame may have destroyed the object it was running
  // in.
  Object::FreeRetired();
}

void Frame::RunLogic() {
  RunPhase(Phase::Loading);
  Scenes::AdvanceLoads();
  ComponentHooks::RunStarts();
  RunFixedSteps();
  ComponentHooks::RunUpdates();
  Timers::RunDue();
  Tasks::Resume(Tasks::Moment::Update);
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Navigation);
  RunPhase(Phase::Animation);
  RunPhase(Phase::AfterAnimation);
  ComponentHooks::RunLateUpdates();
  // So that nothing is drawn before it has set itself up.
  ComponentHooks::RunStarts();
  RunPhase(Phase::Effects);
}

void Frame::RunFixedSteps() {
  // Hooks inside the fixed steps read the fixed duration as their delta; the frame's own is put
  // back afterwards.
  const float frameDelta = std::exchange(Time::delta_, Time::kFixedSeconds);
  // Time beyond the cap is dropped, not caught up later. Otherwise the remainder carries over: 2.5
  // steps' worth runs two and leaves half a step.
  unsimulatedSeconds = std::min<double>(unsimulatedSeconds + frameDelta,
                                        kMostFixedStepsPerFrame * Time::kFixedSeconds);
  for (; unsimulatedSeconds >= Time::kFixedSeconds; unsimulatedSeconds -= Time::kFixedSeconds) {
    ComponentHooks::RunFixedUpdates();
    RunPhase(Phase::Physics);
    Tasks::Resume(Tasks::Moment::FixedStep);
  }
  Time::delta_ = frameDelta;
}

void Frame::BeginStandstill(const Ref<SceneObject>& exempt) { exemptFromStandstill = exempt; }

void Frame::EndStandstill() { exemptFromStandstill = nullptr; }

const Ref<SceneObject>& Frame::standstill() { return exemptFromStandstill; }

bool Frame::deterministic() { return isDeterministic; }

void Frame::SetDeterministic(bool deterministic) { isDeterministic = deterministic; }

void Frame::SetPaused(bool paused) {
  // Repeating the present state announces nothing.
  if (std::exchange(isPaused, paused) == paused) return;
  ComponentHooks::AnnouncePause(paused);
  // No frame follows a pause, and what the hooks saved must reach the disk.
  RunPhase(Phase::End);
}

bool Frame::paused() { return isPaused; }

void Frame::AnnounceQuit() {
  ComponentHooks::AnnounceQuit();
  RunPhase(Phase::End);
}

void Frame::Reset() {
  // Objects go first, since their destroy hooks may still add timers or deferred destroys, which
  // the calls below then discard.
  Scenes::Clear();
  Tasks::Resume(Tasks::Moment::EndOfFrame);
  Timers::Clear();
  ComponentHooks::Clear();
  RunPhase(Phase::Reset);
  Resources::Clear();
  Object::FreeRetired();
  unsimulatedSeconds = 0;
  // Set directly, so no pause hook is called.
  isPaused = false;
  Time::Set(0, 0);
  Time::scale_ = 1;
  Time::frame_ = 0;
}

}  // namespace engine
