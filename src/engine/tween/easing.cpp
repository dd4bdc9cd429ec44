#include "engine/tween/easing.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

namespace {

// Each family is written once, as its "In" curve; the other two are mirrored from that.

float Sine(float t) { return 1.0f - std::cos(t * math::kPi * 0.5f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10.0f * (t - 1.0f)); }
float Circ(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1.0f) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1.0f - t) * math::kTwoPi / kPeriod);
}

float Bounce(float t) {
  // Played backwards: a fall that takes one unit of time, then hops of 1, 1/2 and 1/4 units.
  constexpr float kTotalUnits = 2.75f;
  const float time = (1.0f - t) * kTotalUnits;
  float peak = 0.0f;
  float halfHop = 1.0f;
  while (time > peak + halfHop) {
    peak += halfHop * 1.5f;
    halfHop *= 0.5f;
  }
  return Quad(halfHop) - Quad(time - peak);
}

// In the order of the enumeration.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Quart,   Quint,
                                         Expo, Circ, Back,  Elastic, Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Eased(Easing easing, float t) {
  if (easing == Easing::Linear || t <= 0.0f || t >= 1.0f) return math::Clamp01(t);
  const int index = static_cast<int>(easing) - static_cast<int>(Easing::InSine);
  const auto curve = kFamilies[index / kFormCount];
  if (index % kFormCount == kIn) return curve(t);
  if (index % kFormCount == kOut) return 1.0f - curve(1.0f - t);
  return t < 0.5f ? curve(2.0f * t) * 0.5f : 1.0f - curve(2.0f - 2.0f * t) * 0.5f;
}

}  // namespace engine
