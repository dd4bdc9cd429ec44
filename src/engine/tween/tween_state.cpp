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

void AdvanceTweens() {
  const auto& tweens = TweenState::All();
  // Tweens that callbacks start here wait for the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (!tween.inSequence) tween.Advance(tween.unscaled ? Time::realDelta() : Time::delta());
  }
}

void DropTweens() {
  Tween::KillAll();
  Sweep();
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
