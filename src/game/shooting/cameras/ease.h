#pragma once

// A value on its way from `offset` to `offset + variation`, `elapsed` seconds into a move that
// lasts `delay`. The two-phase curves cover half the change in each half of the time.
namespace Ease {

// A shape over the progress from 0 to 1, which can be called as a curve.
struct Shape {
  float operator()(float variation, float elapsed, float delay, float offset) const;

  float (*first)(float progress);
  // For the second half of a two-phase curve.
  float (*second)(float progress) = nullptr;
};

// From 0 to 1; and in halves of the time, from 0 to 2. A move of no length is over.
float CalcProgress(float elapsed, float delay);
inline float CalcProgressInHalf(float elapsed, float delay) {
  return 2 * CalcProgress(elapsed, delay);
}

extern const Shape Linear, Swing;
extern const Shape QuadIn, QuadOut, QuadInOut, QuadOutIn;
extern const Shape SineIn, SineOut, SineInOut, SineOutIn;
extern const Shape CubicIn, CubicOut, CubicInOut, CubicOutIn;
extern const Shape QuartIn, QuartOut, QuartInOut, QuartOutIn;
extern const Shape QuintIn, QuintOut, QuintInOut, QuintOutIn;
// These stop about a thousandth short at their slow end.
extern const Shape ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn;
extern const Shape CircIn, CircOut, CircInOut, CircOutIn;

}  // namespace Ease
