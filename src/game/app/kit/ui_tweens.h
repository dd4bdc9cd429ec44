#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas.h"

namespace tarsk {

// What the self-driven tweens share: a run along a curve in real time, forwards or backwards.
class UiTween : public Component {
 public:
  static void Describe(Type<UiTween>& type);

  void Play() { Begin(false); }
  void PlayReverse() { Begin(true); }
  void Stop() { mDoUpdate = false; }

  float during = 0;
  // Before the first run only.
  float delay = 0;

 protected:
  virtual void Prepare() = 0;
  virtual void Apply(float factor) = 0;
  virtual void Finish() = 0;

  void Begin(bool reverse);
  float FactorAt(float progress) const;

  bool mReverse = false;

 private:
  void OnCreate() final;
  void Update() final;

  // A straight line, when there is none.
  std::optional<Curve> animationCurve;
  bool playOnAwake = false;
  bool mDoUpdate = false;
  float mLastUpdateTime = 0;
};

// Fades a group, which stops touches only while it rests above zero.
class TweenCanvasAlpha : public UiTween {
 public:
  static void Describe(Type<TweenCanvasAlpha>& type);

  float from = 1;
  float to = 1;

 private:
  void Prepare() override;
  void Apply(float factor) override;
  void Finish() override;

  Ref<CanvasGroup> canvasGroup;
};

// Moves a rectangle up or down between two places, once or for ever.
class TweenMoveRectTransformY : public UiTween {
 public:
  static void Describe(Type<TweenMoveRectTransformY>& type);

  Vec2 from{1, 1};
  Vec2 to{1, 1};
  bool forever = false;

 private:
  void Prepare() override { object()->SetAnchoredPosition(from); }
  void Apply(float factor) override;
  void Finish() override;
};

// The same, by an offset from where the rectangle stands.
class TweenMoveRectTransformOffset : public TweenMoveRectTransformY {
 public:
  static void Describe(Type<TweenMoveRectTransformOffset>& type);

  void SetInitPos();

  Vec2 offset;

 private:
  void Prepare() override { SetInitPos(); }
};

}  // namespace tarsk
