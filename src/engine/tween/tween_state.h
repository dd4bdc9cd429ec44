#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/tween/tween.h"

namespace engine::detail {

// A running tween. Whatever it changes is held in up to four channels.
struct TweenState {
  using Step = std::vector<std::shared_ptr<TweenState>>;

  // Every tween that has not been swept away yet, oldest first.
  static std::vector<std::shared_ptr<TweenState>>& All();
  static Tween Launch(TweenState state);
  // A call for later: a tween without a value, which a task of the tweens' lane advances.
  static Tween Schedule(TweenState state);

  // Neither finished, killed nor bereft of its target.
  bool running() const { return status == Status::Running && (!target || *target); }
  void Advance(float deltaSeconds);
  void Kill();
  // Shows the value at `share` of the way.
  void Show(float share);

  // Reads the start value, unless `from` is given.
  std::function<Vec4()> read;
  std::function<void(Vec4 from, Vec4 to, float share)> write;
  std::optional<Vec4> from;
  Vec4 to;
  float seconds = 0.0f;
  // None for a tween that outlives everything.
  std::optional<Ref<Object>> target;

  Easing easing = Easing::Linear;
  Curve curve;
  float delay = 0.0f;
  int passes = 1;
  bool pingPong = false;
  bool relative = false;
  bool unscaled = false;
  bool paused = false;
  Action<> onStart;
  Action<> onUpdate;
  Action<> onComplete;

  // A sequence has steps in place of a value, and advances their tweens itself.
  std::vector<Step> steps;
  bool inSequence = false;
  // What advances a scheduled call; the tweens' own pass leaves it alone.
  TaskHandle task;

  enum class Status { Running, Completed, Killed };
  Status status = Status::Running;
  bool started = false;
  double elapsed = 0.0;
  size_t currentStep = 0;

 private:
  void Begin();
  // Both answer whether the end is reached.
  bool AdvanceValue();
  bool AdvanceSteps(float deltaSeconds);
  const Object* owner() const { return target ? target->get() : nullptr; }
};

}  // namespace engine::detail
