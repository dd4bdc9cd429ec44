#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace engine {

class SceneObject;

// The moments at which engine modules run, in the order of a frame. The comments name what the core
// itself does in between.
enum class Phase {
  Input,  // Also in a standstill.
  Loading,
  // Scene loads, pending starts; then for each fixed step: FixedUpdate,
  Physics,
  // Update, timed calls, tasks,
  Tweens,
  Navigation,
  Animation,
  AfterAnimation,
  // LateUpdate, starts of what this frame made,
  Effects,
  Layout,  // Also in a standstill.
  // drawing, end-of-frame tasks, deferred destroys,
  End,  // Also in a standstill.
  // and outside any frame, when Frame::Reset has destroyed every object:
  Reset,
};

// The 60 Hz logic frame.
class Frame {
 public:
  // Runs one frame. `draw` is called at the moment for drawing.
  static void Step(const std::function<void()>& draw = {});

  // Steps of one phase run by ascending `order`, then by name. See REGISTER_FRAME_STEP.
  static bool Register(Phase phase, int order, const char* name, void (*step)());

  // Stops the clocks, tasks, tweens, animation and every component outside `exempt`, until that
  // object is destroyed or EndStandstill is called. Nothing jumps afterwards.
  static void BeginStandstill(const Ref<SceneObject>& exempt);
  static void EndStandstill();
  // The exempt object; empty when the game is running.
  static const Ref<SceneObject>& standstill();

  // Set in scripted runs and tests: work on other threads must then finish on fixed frames.
  static bool deterministic();
  static void SetDeterministic(bool deterministic);

  // Tells every active component that the application has lost or regained the screen.
  static void SetPaused(bool paused);
  static bool paused();
  // Tells every active component that the application ends.
  static void AnnounceQuit();

  // Destroys every object and puts the engine back as it was at the start.
  static void Reset();

 private:
  static void RunLogic();
  static void RunFixedSteps();
};

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_UNIQUE_NAME(prefix, counter) ENGINE_JOIN_TOKENS(prefix, counter)

// At file scope: `REGISTER_FRAME_STEP(Phase::Tweens, 0, AdvanceTweens);`
#define REGISTER_FRAME_STEP(phase, order, function)                                \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kFrameStep, __COUNTER__) = \
      ::engine::Frame::Register(phase, order, #function, function)
