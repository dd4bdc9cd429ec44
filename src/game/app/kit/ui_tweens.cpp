/*
 * Drives three tweens through one loop in UiTween. OnCreate lets the subclass prepare its starting
 * state, Begin notes the start time, and Update turns elapsed real time into a factor for Apply
 * until the run is over. Finish then decides what follows, which may be another run.
 */
#include "game/app/kit/ui_tweens.h"

namespace tarsk {

REGISTER_COMPONENT(TweenCanvasAlpha);
REGISTER_COMPONENT(TweenMoveRectTransformY);
REGISTER_COMPONENT(TweenMoveRectTransformOffset);

void UiTween::Describe(Type<UiTween>& type) {
  type.Field("animationCurve", &UiTween::animationCurve)
      .Field("during", &UiTween::during)
      .Field("delay", &UiTween::delay)
      .Field("playOnAwake", &UiTween::playOnAwake)
      .Method("Play", &UiTween::Play)
      .Method("PlayReverse", &UiTween::PlayReverse);
}

void UiTween::OnCreate() {
  Prepare();
  if (playOnAwake) Play();
}

void UiTween::Begin(bool reverse) {
  mDoUpdate = true;
  mReverse = reverse;
  mLastUpdateTime = Time::real();
}

float UiTween::FactorAt(float progress) const {
  // A reversed run reads the curve from its end: a progress of 0.25 is looked up at 0.75.
  const float t = mReverse ? 1 - progress : progress;
  return animationCurve ? animationCurve->Evaluate(t) : t;
}

void UiTween::Update() {
  // A duration of zero or less applies nothing and never reaches Finish.
  if (during <= 0 || !mDoUpdate) return;
  if (delay > 0) {
    if (Time::real() - mLastUpdateTime <= delay) return;
    // The run is timed from the end of the delay, and clearing the delay lets later runs start at
    // once.
    mLastUpdateTime = Time::real();
    delay = 0;
  }
  const float elapsed = Time::real() - mLastUpdateTime;
  if (elapsed < during) {
    Apply(FactorAt(elapsed / during));
  } else {
    // Stop comes first, because Finish may call Begin, and a later Stop would cancel that new run.
    Stop();
    Finish();
  }
}

void TweenCanvasAlpha::Describe(Type<TweenCanvasAlpha>& type) {
  type.Extends<UiTween>()
      .Field("from", &TweenCanvasAlpha::from)
      .Field("to", &TweenCanvasAlpha::to)
      .Field("canvasGroup", &TweenCanvasAlpha::canvasGroup);
}

void TweenCanvasAlpha::Prepare() {
  if (!canvasGroup) canvasGroup = object()->GetOrAddComponent<CanvasGroup>();
  canvasGroup->SetAlpha(from);
  canvasGroup->blocksRaycasts = from != 0;
}

void TweenCanvasAlpha::Apply(float factor) { canvasGroup->SetAlpha(math::Lerp(from, to, factor)); }

void TweenCanvasAlpha::Finish() {
  // Update applies no factor in the frame that ends the run, so the end value is set here: `to`
  // forwards and `from` in reverse, given a straight line.
  Apply(FactorAt(1));
  canvasGroup->blocksRaycasts = canvasGroup->alpha() != 0;
}

void TweenMoveRectTransformY::Describe(Type<TweenMoveRectTransformY>& type) {
  type.Extends<UiTween>()
      .Field("from", &TweenMoveRectTransformY::from)
      .Field("to", &TweenMoveRectTransformY::to)
      .Field("forever", &TweenMoveRectTransformY::forever);
}

void TweenMoveRectTransformY::Apply(float factor) {
  object()->SetAnchoredPosition({from.x, math::Lerp(from.y, to.y, factor)});
}

void TweenMoveRectTransformY::Finish() {
  // Each finished run starts one the other way, so the rectangle goes to and fro.
  if (forever) Begin(!mReverse);
}

void TweenMoveRectTransformOffset::Describe(Type<TweenMoveRectTransformOffset>& type) {
  type.Extends<UiTween>()
      .Field("offset", &TweenMoveRectTransformOffset::offset)
      .Field("forever", &TweenMoveRectTransformOffset::forever);
}

// Measures from the present position, so a repeated call moves the range. With an offset of 5, a
// rectangle at height 10 runs to 15; called again at 15, it runs to 20.
void TweenMoveRectTransformOffset::SetInitPos() {
  from = object()->anchoredPosition();
  to = from + offset;
}

}  // namespace tarsk
