#include "engine/tween/tween_state.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/time.h"

namespace engine::detail {

namespace {

// Thirty frames must make half a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

void Sweep() {
  // Letting go of a callback can start or kill tweens, so the list is whole again before that.
  std::vector<std::shared_ptr<TweenState>> ended;
  std::erase_if(TweenState::All(), [&](const std::shared_ptr<TweenState>& tween) {
    if (tween->running()) return false;
    tween->Kill();
    ended.push_back(tween);
    return true;
  });
}

// The frame whose tweens' pass has begun. A call scheduled before it joins that pass, as a tween
// does; one scheduled during or after it waits for the next frame.
int passFrame = -1;

// The host of the scheduled calls, which end with their target rather than with a host. It is made
// before the program starts, so that no count of the objects in memory sees it come.
const Object& callHost = *new Object;

float DeltaOf(const TweenState& tween) {
  return tween.unscaled ? Time::realDelta() : Time::delta();
}

void AdvanceTweens() {
  passFrame = Time::frame();
  const auto& tweens = TweenState::All();
  // Tweens that callbacks start here wait for the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (!tween.inSequence && !tween.task) tween.Advance(DeltaOf(tween));
  }
  Tasks::Resume(Tasks::Moment::Tweens);
}

void DropTweens() {
  Tween::KillAll();
  Sweep();
  passFrame = -1;
}

// Answers whether the call is still to come. A call handed to a sequence is the sequence's to run.
bool AdvanceCall(const std::weak_ptr<TweenState>& weak) {
  const auto call = weak.lock();
  if (!call || !call->running() || call->inSequence) return false;
  call->Advance(DeltaOf(*call));
  return call->running();
}

// The list of tweens owns the call, so that it lets go of its callbacks when it is swept.
Task RunCall(std::weak_ptr<TweenState> call, Wait first) {
  co_await std::move(first);
  while (AdvanceCall(call)) co_await NextFrame();
}

}  // namespace

REGISTER_FRAME_STEP(Phase::Tweens, 0, AdvanceTweens);
REGISTER_FRAME_STEP(Phase::End, 0, Sweep);
REGISTER_FRAME_STEP(Phase::Reset, 0, DropTweens);

std::vector<std::shared_ptr<TweenState>>& TweenState::All() {
  static std::vector<std::shared_ptr<TweenState>> tweens;
  return tweens;
}

Tween TweenState::Launch(TweenState state) {
  return Tween(All().emplace_back(std::make_shared<TweenState>(std::move(state))));
}

Tween TweenState::Schedule(TweenState state) {
  const auto& call = All().emplace_back(std::make_shared<TweenState>(std::move(state)));
  Wait first = passFrame == Time::frame() ? NextFrame() : NextPass();
  call->task = Tasks::Start(callHost, RunCall(call, std::move(first)), Tasks::Moment::Tweens);
  return Tween(call);
}

void TweenState::Advance(float deltaSeconds) {
  if (paused || !running()) return;
  elapsed += deltaSeconds;
  if (elapsed + kTimeTolerance < delay) return;

  // Any of the callbacks may kill this tween or destroy its target.
  if (!started) Begin();
  if (!running()) return;
  const bool finished = steps.empty() ? AdvanceValue() : AdvanceSteps(deltaSeconds);
  if (onUpdate && running() && !RunGuarded(onUpdate)) onUpdate = nullptr;
  if (!finished || !running()) return;
  status = Status::Completed;
  RunGuarded(onComplete);
}

void TweenState::Kill() {
  if (status != Status::Running) return;
  status = Status::Killed;
  task.Stop();
  for (const Step& step : steps) {
    for (const auto& tween : step) tween->Kill();
  }
}

void TweenState::Show(float share) {
  // A broken update is reported once; the tween still completes, as the game's flow may hang on it.
  if (write && !Guarded(owner(), [&] { write(from.value_or(Vec4()), to, share); })) write = nullptr;
}

void TweenState::Begin() {
  started = true;
  if (!from && read) Guarded(owner(), [&] { from = read(); });
  if (relative) to += from.value_or(Vec4());
  RunGuarded(onStart);
}

bool TweenState::AdvanceValue() {
  const double time = std::max(elapsed - delay, 0.0);
  const bool finished =
      !(seconds > 0.0f) ||
      (passes != Tween::kForever && time + kTimeTolerance >= static_cast<double>(seconds) * passes);

  float t = pingPong ? 0.0f : 1.0f;
  if (!finished) {
    const auto phase = static_cast<float>(std::fmod(time / seconds, pingPong ? 2.0 : 1.0));
    t = phase > 1.0f ? 2.0f - phase : phase;
  }
  Show(curve.empty() ? Eased(easing, t) : curve.Evaluate(t));
  return finished;
}

bool TweenState::AdvanceSteps(float deltaSeconds) {
  for (; currentStep < steps.size(); ++currentStep, deltaSeconds = 0.0f) {
    bool waiting = false;
    for (const auto& tween : Step(steps[currentStep])) {
      tween->Advance(deltaSeconds);
      if (tween->status == Status::Completed) continue;
      if (!tween->running()) Kill();
      waiting = true;
    }
    if (waiting || paused || !running()) return false;
  }
  return true;
}

}  // namespace engine::detail
