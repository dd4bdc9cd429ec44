#pragma once

#include <array>
#include <memory>

#include "engine/core/action.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/tween/easing.h"
#include "engine/tween/targets.h"

namespace engine {

namespace detail {
struct TweenState;
}

// A change over time, and the handle to it:
//
//   pulse = Tween::Scale(icon, 1.2f, 0.3f).Ease(Easing::OutBack).OnComplete(Bind(&Panel::Next));
//
// A tween is linear, runs in game time and starts from the value it finds when its delay is over.
// It goes on while its target is hidden, and ends without completing when the target is destroyed
// or was empty. Empty and stale handles are harmless.
class Tween {
 public:
  using Target = const Ref<SceneObject>&;

  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Move(Target object, Vec3 to, float seconds);
  static Tween MoveX(Target object, float to, float seconds);
  static Tween MoveY(Target object, float to, float seconds);
  static Tween MoveZ(Target object, float to, float seconds);
  static Tween LocalMove(Target object, Vec3 to, float seconds);
  static Tween LocalMoveX(Target object, float to, float seconds);
  static Tween LocalMoveY(Target object, float to, float seconds);
  static Tween LocalMoveZ(Target object, float to, float seconds);
  static Tween AnchoredMove(Target object, Vec2 to, float seconds);
  static Tween AnchoredMoveX(Target object, float to, float seconds);
  static Tween AnchoredMoveY(Target object, float to, float seconds);
  static Tween SizeDelta(Target object, Vec2 to, float seconds);

  static Tween Scale(Target object, Vec3 to, float seconds);
  static Tween Scale(Target object, float to, float seconds);
  static Tween ScaleX(Target object, float to, float seconds);
  static Tween ScaleY(Target object, float to, float seconds);

  // Local Euler angles, which start in [0, 360) and are not wrapped: 720 makes two turns.
  static Tween Rotate(Target object, Vec3 toDegrees, float seconds);
  static Tween RotateX(Target object, float toDegrees, float seconds);
  static Tween RotateY(Target object, float toDegrees, float seconds);
  static Tween RotateZ(Target object, float toDegrees, float seconds);
  // These take the short way round.
  static Tween Turn(Target object, Quat to, float seconds);
  static Tween LocalTurn(Target object, Quat to, float seconds);

  // Along a cubic curve in the world (start, two controls, end) at an even speed. With
  // Facing::Along2D the object rolls so that its x axis points where it is going.
  enum class Facing { Fixed, Along2D };
  static Tween MoveAlong(Target object, const std::array<Vec3, 4>& curve, float seconds,
                         Facing facing = Facing::Fixed);

  // Fades the object's alpha group; without one, all that can fade on it and below it.
  static Tween Alpha(Target object, float to, float seconds);
  static Tween Alpha(const Ref<Fadeable>& widget, float to, float seconds);
  static Tween Color(const Ref<Tintable>& widget, engine::Color to, float seconds);
  static Tween Fill(const Ref<Fillable>& widget, float to, float seconds);

  // Hands each value to `apply`, the last being exactly `to`. Its target is the object that
  // `apply` is bound to.
  static Tween Value(float from, float to, float seconds, Action<float> apply);
  static Tween Value(Vec3 from, Vec3 to, float seconds, Action<Vec3> apply);
  static Tween Value(engine::Color from, engine::Color to, float seconds,
                     Action<engine::Color> apply);

  // Has no target: it runs even after its owner is destroyed or the scene has changed.
  static Tween DelayedCall(float seconds, Action<> action);
  // Ends with `target`.
  static Tween DelayedCall(const Ref<Object>& target, float seconds, Action<> action);

  // The tweens of a scene object include those of its components.
  static void KillAllOf(const Ref<Object>& target);
  static void PauseAllOf(const Ref<Object>& target);
  static void ResumeAllOf(const Ref<Object>& target);
  static bool IsTweening(const Ref<Object>& target);
  // Whether a tween that ends by itself is changing the target: neither a call for later nor a
  // loop without end.
  static bool IsMoving(const Ref<Object>& target);
  // Every tween, sequence and delayed call.
  static void KillAll();
  static int count();

  // Settings, to be chained straight after the call that makes the tween.
  Tween Ease(Easing easing) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  // Plays `times` in all, each from the start.
  Tween Loop(int times = kForever) const;
  // Plays there and back, `roundTrips` times.
  Tween PingPong(int roundTrips = kForever) const;
  // Ignores the time scale.
  Tween Unscaled() const;
  // Starts from this value, and jumps to it now.
  Tween From(float value) const;
  Tween From(Vec2 value) const;
  Tween From(Vec3 value) const;
  Tween From(engine::Color value) const;
  // Counts the end value from the start value.
  Tween Relative() const;
  // Replaces the object that the tween ends with; null lets a value tween run on regardless.
  Tween EndWith(const Ref<Object>& target) const;
  Tween OnStart(Action<> action) const;
  Tween OnUpdate(Action<> action) const;
  Tween OnComplete(Action<> action) const;

  // Stops where it is, without completing.
  void Kill() const;
  void Pause() const;
  void Resume() const;

  // Neither completed nor killed; a paused tween is still active.
  bool active() const;
  explicit operator bool() const { return active(); }
  // Lets a task wait for it: `co_await Tween::Scale(...)`.
  bool done() const { return !active(); }

 protected:
  explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

 private:
  friend class Sequence;
  friend struct detail::TweenState;

  Tween FromChannels(Vec4 value) const;
  template <class F>
  Tween With(F change) const;

  std::weak_ptr<detail::TweenState> state_;
};

// Tweens, pauses and calls that run one after another:
//
//   Sequence().Then(Tween::Scale(card, 1.3f, 0.2f)).Wait(0.5f).Call(Bind(&Card::Flip));
//
// It is a Tween itself: killing or pausing it takes its tweens along, and Delay, Unscaled, EndWith,
// OnStart and OnComplete apply. It ends without completing if one of its tweens is killed.
class Sequence : public Tween {
 public:
  Sequence();

  Sequence Then(const Tween& tween) const;
  // Runs beside the step before it.
  Sequence Also(const Tween& tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Action<> action) const;

 private:
  Sequence Add(const Tween& tween, bool newStep) const;
};

}  // namespace engine
