/*
 * Wraps and eases single numbers and angles, and computes lattice noise. The angle functions
 * reduce a turn to its shortest form through DeltaAngle, which rests on Repeat, and then add it to
 * the starting angle, so their results can leave the range from 0 to 360.
 */
#include "engine/math/scalar.h"

#include "engine/math/vec.h"

namespace engine::math {

namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;

// The slope at a lattice point, chosen by a hash of its coordinates.
Vec2 LatticeGradient(int x, int y, Vec2 corner) {
  constexpr float kDiagonal = 0.70710678f;
  constexpr Vec2 kGradients[] = {{1, 0},
                                 {-1, 0},
                                 {0, 1},
                                 {0, -1},
                                 {kDiagonal, kDiagonal},
                                 {-kDiagonal, kDiagonal},
                                 {kDiagonal, -kDiagonal},
                                 {-kDiagonal, -kDiagonal}};
  // Corner 1 of cell 3 and corner 0 of cell 4 both hash 4, so neighbouring cells agree on their
  // shared points and the noise has no seams. Unsigned sums let negative coordinates wrap.
  uint32_t hash = (static_cast<uint32_t>(x) + static_cast<uint32_t>(corner.x)) * 0x9E3779B1u ^
                  (static_cast<uint32_t>(y) + static_cast<uint32_t>(corner.y)) * 0x85EBCA77u;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  // The top three bits give 0 to 7, one for each of the eight gradients; a table of another size
  // needs another shift.
  return kGradients[hash >> 29];
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float Repeat(float value, float length) {
  if (length <= 0.0f) return 0.0f;
  float rest = std::fmod(value, length);
  if (rest < 0.0f) rest += length;
  // Adding to a tiny negative rest can round up to the length itself.
  return rest < length ? rest : 0.0f;
}

float PingPong(float value, float length) {
  return length - Abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, Repeat turns -340 into 20. From 10 to 350 it gives 340, which becomes -20
  // below.
  const float turn = Repeat(to - from, kFullTurn);
  return turn > kHalfTurn ? turn - kFullTurn : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
  const float turn = DeltaAngle(current, target);
  return Abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  Vec2 planeVelocity(velocity, 0);
  const Vec2 next = engine::SmoothDamp(Vec2(current, 0), Vec2(target, 0), planeVelocity, smoothTime,
                                       deltaTime, maxSpeed);
  velocity = planeVelocity.x;
  return next.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed) {
  // Aims at the target's nearest equivalent: from 350 towards 10 the spring heads for 370, not
  // back through 180.
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime,
                    maxSpeed);
}

float PerlinNoise(float x, float y) {
  const Vec2 inCell(x - std::floor(x), y - std::floor(y));
  const auto from = [&](Vec2 corner) {
    return Dot(LatticeGradient(FloorToInt(x), FloorToInt(y), corner), inCell - corner);
  };
  const float bottom = LerpUnclamped(from({0, 0}), from({1, 0}), Fade(inCell.x));
  const float top = LerpUnclamped(from({0, 1}), from({1, 1}), Fade(inCell.x));
  // With all four gradients pointing at a cell's centre the blend peaks at 0.7071, which this
  // scales to 0.5, so the sum spans 0 to 1.
  constexpr float kToHalfRange = 0.70710678f;
  return Clamp01(0.5f + LerpUnclamped(bottom, top, Fade(inCell.y)) * kToHalfRange);
}

}  // namespace engine::math
