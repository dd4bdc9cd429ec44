/*
 * Builds curves from keys and reads their value at a time. The keys are kept sorted by time, which
 * the binary searches in Evaluate and AddKey rely on. The factories differ just in the tangents
 * they set. Evaluate first folds the time into the curve's range, then finds the two keys around
 * it and blends them.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

namespace {

// Two keys at one time form a jump, which gets a slope of 0 rather than a division by zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

float Between(const Curve::Key& from, const Curve::Key& to, float time) {
  // Must come before the arithmetic, which an infinite tangent would turn into infinity or NaN.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1.0f - t;
  // A cubic Hermite piece: the smooth step joins the values, and the second term adds the tangents
  // and vanishes at both ends. From (0, 0) to (2, 4) with slopes of 2, time 0.5 gives 0.625 +
  // 0.375 = 1.
  return math::SmoothStep(from.value, to.value, t) +
         span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

Curve::Curve(std::vector<Key> keys) {
  // Keys of one time keep their order, and make a jump.
  for (const Key& key : keys) {
    keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Key::time), key);
  }
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
  std::vector<Key> keys;
  keys.reserve(points.size());
  for (const Vec2 point : points) keys.push_back({point.x, point.y});
  Curve curve(std::move(keys));
  // Runs over the curve's own keys, because the constructor may have sorted the points into
  // another order.
  for (size_t i = 1; i < curve.keys_.size(); ++i) {
    Key& from = curve.keys_[i - 1];
    Key& to = curve.keys_[i];
    from.outTangent = to.inTangent = Slope(from, to);
  }
  return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
  Curve curve = Linear(points);
  for (size_t i = 1; i + 1 < curve.keys_.size(); ++i) {
    // The harmonic mean of the two slopes is never steep enough to overshoot.
    Key& key = curve.keys_[i];
    const float product = key.inTangent * key.outTangent;
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Slopes of opposite sign give 0, so a peak stays flat
    // at its key. The two end keys keep the slopes from Linear.
    key.inTangent = key.outTangent =
        product > 0.0f ? 2.0f * product / (key.inTangent + key.outTangent) : 0.0f;
  }
  return curve;
}

Curve Curve::EaseInOut(Vec2 from, Vec2 to) { return Curve({Key{from.x, from.y}, Key{to.x, to.y}}); }

Curve Curve::Constant(float value) { return Curve(std::vector{Key{0.0f, value}}); }

float Curve::Evaluate(float time) const {
  if (empty()) return 0.0f;
  time = Wrapped(time);
  // Finds the first key later than `time`. The key before it is therefore strictly earlier, so the
  // span in Between is never zero, and at a jump the last key of that time counts.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  return Between(*std::prev(next), *next, time);
}

void Curve::AddKey(Key key) {
  const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Key::time);
  if (place != keys_.end() && place->time == key.time) {
    *place = key;
  } else {
    keys_.insert(place, key);
  }
}

float Curve::Wrapped(float time) const {
  if (wrap == Wrap::Clamp) return time;
  const auto fold = wrap == Wrap::Loop ? math::Repeat : math::PingPong;
  // With keys from 1 to 3, time 3.5 becomes 1.5 when looping and 2.5 when going back and forth.
  return startTime() + fold(time - startTime(), endTime() - startTime());
}

}  // namespace engine
