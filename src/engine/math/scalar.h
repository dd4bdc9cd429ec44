#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine::math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();
// Lengths below this count as zero.
inline constexpr float kEpsilon = 1e-5f;

// Min, Max and Clamp take mixed number types, as in Max(0, seconds).
template <class A, class B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
  using T = std::common_type_t<A, B>;
  return static_cast<T>(b) < static_cast<T>(a) ? static_cast<T>(b) : static_cast<T>(a);
}

template <class A, class B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
  using T = std::common_type_t<A, B>;
  return static_cast<T>(a) < static_cast<T>(b) ? static_cast<T>(b) : static_cast<T>(a);
}

// Safe with crossed limits: the lower one is tested first.
template <class V, class L, class H>
constexpr std::common_type_t<V, L, H> Clamp(V value, L low, H high) {
  using T = std::common_type_t<V, L, H>;
  return static_cast<T>(value) < static_cast<T>(low) ? static_cast<T>(low)
                                                     : Min(static_cast<T>(value), high);
}

template <class T>
constexpr T Abs(T value) {
  return value < T{} ? -value : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

constexpr float MoveTowards(float current, float target, float maxStep) {
  return Abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

// Truncates towards zero. Saturates where a plain cast is undefined; NaN gives 0.
template <class Integer>
constexpr Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

constexpr int ToInt(double value) { return Truncate<int>(value); }
constexpr int64_t ToLong(double value) { return Truncate<int64_t>(value); }

// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

// Equal but for rounding errors.
constexpr bool Approximately(float a, float b) {
  return Abs(b - a) <= Max(1e-6f * Max(Abs(a), Abs(b)), std::numeric_limits<float>::min());
}

// Wraps `value` into [0, length).
float Repeat(float value, float length);
// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

// The shortest turn from one angle to another, in degrees within (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);

// Follows `target` like a damped spring, without overshooting. The caller keeps `velocity` between
// calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed = kInfinity);

// Smooth, repeatable noise from 0 to 1, with features about one unit apart.
float PerlinNoise(float x, float y);

}  // namespace engine::math
