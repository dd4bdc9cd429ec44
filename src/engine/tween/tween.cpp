/*
 * Implements the handles through which tweens are set up, stopped and chained. A Tween doesn't
 * keep its state alive: it locks the state for each call, and once that is gone or no longer
 * running, the setters change nothing but still return the handle, so a chain of calls holds up.
 * The calls that take an object scan the list of all tweens for those that belong to it. A
 * Sequence is itself a tween, whose steps hold the tweens it has taken over.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/tween/tween_state.h"

namespace engine {

using detail::TweenState;

namespace {

// A tween aimed at a component belongs to the component's object as well. The reverse doesn't
// hold: asking for a component doesn't find tweens aimed at its object.
bool Belongs(const TweenState& tween, const Ref<Object>& target) {
  if (!target || !tween.target || !tween.running()) return false;
  if (*tween.target == target) return true;
  const Ref<Component> component = tween.target->As<Component>();
  return component && component->object() == target;
}

template <class F>
void ForEachOf(const Ref<Object>& target, F action) {
  for (const auto& tween : TweenState::All()) {
    if (Belongs(*tween, target)) action(*tween);
  }
}

}  // namespace

Tween Tween::DelayedCall(float seconds, Action<> action) {
  return TweenState::Schedule({.seconds = seconds, .onComplete = std::move(action)});
}

Tween Tween::DelayedCall(const Ref<Object>& target, float seconds, Action<> action) {
  return TweenState::Schedule(
      {.seconds = seconds, .target = target, .onComplete = std::move(action)});
}

void Tween::KillAllOf(const Ref<Object>& target) {
  ForEachOf(target, [](TweenState& tween) { tween.Kill(); });
}

void Tween::PauseAllOf(const Ref<Object>& target) {
  ForEachOf(target, [](TweenState& tween) { tween.paused = true; });
}

void Tween::ResumeAllOf(const Ref<Object>& target) {
  ForEachOf(target, [](TweenState& tween) { tween.paused = false; });
}

bool Tween::IsTweening(const Ref<Object>& target) {
  return std::ranges::any_of(TweenState::All(),
                             [&](const auto& tween) { return Belongs(*tween, target); });
}

bool Tween::IsMoving(const Ref<Object>& target) {
  return std::ranges::any_of(TweenState::All(), [&](const auto& tween) {
    // Leaves out endless tweens, so that waiting for the movement to stop can end, and those that
    // neither write a value nor hold steps, such as a delayed call.
    return Belongs(*tween, target) && tween->passes != kForever &&
           (tween->write || !tween->steps.empty());
  });
}

void Tween::KillAll() {
  for (const auto& tween : TweenState::All()) tween->Kill();
}

int Tween::count() {
  return static_cast<int>(std::ranges::count_if(TweenState::All(), &TweenState::running));
}

template <class F>
Tween Tween::With(F change) const {
  if (const auto state = state_.lock(); state && state->running()) change(*state);
  return *this;
}

Tween Tween::Ease(Easing easing) const {
  return With([&](TweenState& tween) { tween.easing = easing; });
}

Tween Tween::Ease(Curve curve) const {
  return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = math::Max(seconds, 0.0f); });
}

Tween Tween::Loop(int times) const {
  // Zero or a negative count means without end.
  return With([&](TweenState& tween) { tween.passes = times > 0 ? times : kForever; });
}

Tween Tween::PingPong(int roundTrips) const {
  // A round trip is two passes: PingPong(3) makes 6, while PingPong(0) passes 0 on to Loop and so
  // never ends.
  return Loop(roundTrips * 2).With([](TweenState& tween) { tween.pingPong = true; });
}

Tween Tween::Unscaled() const {
  return With([](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::From(float value) const { return FromChannels(Vec4(value)); }
Tween Tween::From(Vec2 value) const { return From(Vec3(value)); }
Tween Tween::From(Vec3 value) const { return FromChannels(Vec4(value, 0)); }
Tween Tween::From(engine::Color value) const { return FromChannels(value.rgba()); }

Tween Tween::FromChannels(Vec4 value) const {
  return With([&](TweenState& tween) {
    tween.from = value;
    // Puts the start value in place now instead of at the tween's next step. `from` must be set
    // first, or the old start would be shown.
    tween.Show(0.0f);
  });
}

Tween Tween::Relative() const {
  return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::EndWith(const Ref<Object>& target) const {
  // Not through With: a value tween of a destroyed owner can still be given a new target.
  if (const auto state = state_.lock()) {
    // Without a target, Belongs no longer matches the tween, so KillAllOf and the like pass it by.
    state->target = target.identity() ? std::optional(target) : std::nullopt;
  }
  return *this;
}

Tween Tween::OnStart(Action<> action) const {
  return With([&](TweenState& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action<> action) const {
  return With([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action<> action) const {
  return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

void Tween::Kill() const {
  With([](TweenState& tween) { tween.Kill(); });
}

void Tween::Pause() const {
  With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Resume() const {
  With([](TweenState& tween) { tween.paused = false; });
}

bool Tween::active() const {
  const auto state = state_.lock();
  return state && state->running();
}

Sequence::Sequence() : Tween(TweenState::Launch({})) {}

// Then opens a new step and Also joins the latest one: Then(a).Also(b).Then(c) gives the steps {a,
// b} and {c}.
Sequence Sequence::Then(const Tween& tween) const { return Add(tween, true); }
Sequence Sequence::Also(const Tween& tween) const { return Add(tween, false); }
Sequence Sequence::Wait(float seconds) const {
  return Then(TweenState::Launch({.seconds = seconds}));
}
Sequence Sequence::Call(Action<> action) const {
  return Then(TweenState::Launch({.onComplete = std::move(action)}));
}

Sequence Sequence::Add(const Tween& tween, bool newStep) const {
  const auto sequence = state_.lock();
  const auto part = tween.state_.lock();
  // A tween whose state is gone adds nothing, not even an empty step. A sequence added to itself
  // would hold itself.
  if (!part || part == sequence) return *this;
  // The part was launched on its own before it came here. With no running sequence to take it over
  // it would play by itself, so it is killed. Past this check `sequence` cannot be null.
  if (!active()) {
    part->Kill();
    return *this;
  }
  // Also on an empty sequence has no step to join, so it opens the first.
  if (newStep || sequence->steps.empty()) sequence->steps.emplace_back();
  sequence->steps.back().push_back(part);
  part->inSequence = true;
  // Ends the part's own run, so that it isn't advanced both by its task and by the sequence.
  part->task.Stop();
  return *this;
}

}  // namespace engine
