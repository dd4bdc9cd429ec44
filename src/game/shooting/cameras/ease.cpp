/*
 * Turns elapsed time into an eased value. A Shape holds one or two plain functions of progress;
 * calling it gets the progress from CalcProgress, feeds it to the right function, scales the
 * result by the variation and adds the offset. The constants pair those functions into curves and
 * keep no state between calls.
 */
#include "game/shooting/cameras/ease.h"

#include "engine/prelude.h"
#include "engine/tween/easing.h"

namespace Ease {

namespace {

template <Easing kEasing>
float Of(float progress) {
  return Eased(kEasing, progress);
}

float ExpoRise(float progress) { return std::exp2(10 * (progress - 1)); }

float ExpoSettle(float progress) { return 1 - std::exp2(-10 * progress); }

}  // namespace

float CalcProgress(float elapsed, float delay) {
  // A delay of zero or less is answered before the division. The clamp makes a late call hold the
  // end value.
  return delay > 0 ? math::Clamp01(elapsed / delay) : 1;
}

float Shape::operator()(float variation, float elapsed, float delay, float offset) const {
  if (!second) return offset + variation * first(CalcProgress(elapsed, delay));
  // Below 1 the first curve shapes the opening half; from 1 on the second starts afresh on top of
  // it. With QuadInOut, variation 10, offset 0, elapsed 0.75 and delay 1, halves is 1.5 and the
  // result 5 * (1 + 0.75) = 8.75.
  const float halves = CalcProgressInHalf(elapsed, delay);
  return offset + variation / 2 * (halves < 1 ? first(halves) : 1 + second(halves - 1));
}

const Shape Linear{Of<Easing::Linear>};
const Shape Swing{Of<Easing::OutQuad>};
const Shape QuadIn{Of<Easing::InQuad>};
const Shape QuadOut{Of<Easing::OutQuad>};
const Shape QuadInOut{Of<Easing::InQuad>, Of<Easing::OutQuad>};
const Shape QuadOutIn{Of<Easing::OutQuad>, Of<Easing::InQuad>};
const Shape SineIn{Of<Easing::InSine>};
const Shape SineOut{Of<Easing::OutSine>};
const Shape SineInOut{Of<Easing::InSine>, Of<Easing::OutSine>};
const Shape SineOutIn{Of<Easing::OutSine>, Of<Easing::InSine>};
const Shape CubicIn{Of<Easing::InCubic>};
const Shape CubicOut{Of<Easing::OutCubic>};
const Shape CubicInOut{Of<Easing::InCubic>, Of<Easing::OutCubic>};
const Shape CubicOutIn{Of<Easing::OutCubic>, Of<Easing::InCubic>};
const Shape QuartIn{Of<Easing::InQuart>};
const Shape QuartOut{Of<Easing::OutQuart>};
const Shape QuartInOut{Of<Easing::InQuart>, Of<Easing::OutQuart>};
const Shape QuartOutIn{Of<Easing::OutQuart>, Of<Easing::InQuart>};
const Shape QuintIn{Of<Easing::InQuint>};
const Shape QuintOut{Of<Easing::OutQuint>};
const Shape QuintInOut{Of<Easing::InQuint>, Of<Easing::OutQuint>};
const Shape QuintOutIn{Of<Easing::OutQuint>, Of<Easing::InQuint>};
const Shape ExpoIn{ExpoRise};
const Shape ExpoOut{ExpoSettle};
const Shape ExpoInOut{ExpoRise, ExpoSettle};
const Shape ExpoOutIn{ExpoSettle, ExpoRise};
const Shape CircIn{Of<Easing::InCirc>};
const Shape CircOut{Of<Easing::OutCirc>};
const Shape CircInOut{Of<Easing::InCirc>, Of<Easing::OutCirc>};
const Shape CircOutIn{Of<Easing::OutCirc>, Of<Easing::InCirc>};

}  // namespace Ease
