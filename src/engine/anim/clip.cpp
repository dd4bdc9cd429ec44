/*
 * Reads clips from data documents and evaluates them at a given time. FromData turns each track
 * into keys in order of time, with slopes worked out once they are all known, and sorts the
 * events; the lookups by time rely on that order. A player's running time goes through Wrapped to
 * become a moment in the clip, from which ValueAt gives a track's value. EventsBetween takes the
 * unwrapped times instead, since it has to tell one lap from the next.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/codec.h"
#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

// Bounds the events of one frame, whatever the speed.
constexpr int kMostLapsPerStep = 1000;

// Zero for a value that is not made of numbers: such a key is read by its field's own codec.
Vec4 ReadNumbers(const DataNode& node, std::string_view property) {
  if (node.isList()) {
    // A short list is filled up so that the missing parts change nothing: [2, 3] becomes 2, 3, 1,
    // 1 for a scale and 2, 3, 0, 1 for a position. The last 1 keeps a colour of three numbers
    // opaque.
    const float filler = property == "scale" || property == "grow" ? 1 : 0;
    float numbers[] = {0, 0, filler, 1};
    for (size_t i = 0; i < std::min<size_t>(node.items().size(), 4); ++i) {
      numbers[i] = node.items()[i].As<float>();
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
  }
  if (!node.isScalar()) return {};
  if (const std::optional<float> number = ParseFloat(node.text())) {
    // A single angle turns about z: 90 becomes 0, 0, 90, 0.
    const bool aboutZ = property == "rotation" || property == "turn";
    return aboutZ ? Vec4(0, 0, *number, 0) : Vec4(*number, *number, *number, *number);
  }
  return node.text().starts_with('#') ? node.As<Color>().rgba() : Vec4();
}

std::optional<Easing> ReadEase(const DataNode& node) {
  return !node || node.text() == "smooth" ? std::nullopt : std::optional(node.As<Easing>());
}

// A slope that never makes the curve overshoot a key.
Vec4 SmoothSlope(Vec4 before, Vec4 after) {
  // The harmonic mean stays within twice the flatter slope: 2 and 6 give 3. Where the direction
  // changes or one side is flat, the result is 0, so a peak stays at its key.
  const auto mean = [](float a, float b) { return a * b > 0 ? 2 * a * b / (a + b) : 0.0f; };
  return {mean(before.x, after.x), mean(before.y, after.y), mean(before.z, after.z),
          mean(before.w, after.w)};
}

void FindSlopes(std::vector<Clip::Key>& keys, bool loops) {
  const auto chord = [&](size_t i) {
    // The lower bound avoids a division by zero between two keys at the same time.
    return (keys[i + 1].value - keys[i].value) / std::max(keys[i + 1].time - keys[i].time, 1e-4f);
  };
  for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SmoothSlope(chord(i - 1), chord(i));
  if (loops && keys.size() > 1) {
    // In a loop both ends get one slope, from the last stretch and the first, so the seam is
    // smooth. Otherwise the end slopes stay 0.
    keys.front().slope = keys.back().slope = SmoothSlope(chord(keys.size() - 2), chord(0));
  }
}

Clip::Track ReadTrack(const DataNode::Entry& entry, const DataNode& clipEase, bool loops) {
  const std::vector<std::string> names = Split(entry.key, '.');
  if (names.size() < 2 || names.size() > 3) {
    entry.value.Fail("a track is named 'Path.property' or 'Path.Component.field'");
  }
  Clip::Track track{
      names[0], names.size() == 3 ? names[1] : "", names.back(), {}, entry.value.location()};
  const auto add = [&](float time, const DataNode& value, const DataNode& ease) {
    // Equal times are allowed and make a jump, as KeyAt picks the later of the two.
    if (!track.keys.empty() && time < track.keys.back().time) value.Fail("keys must be in order");
    track.keys.push_back({time, ReadNumbers(value, track.property), {}, ReadEase(ease), value});
  };
  if (entry.value.isMap()) {
    for (const auto& [time, value] : entry.value.entries()) {
      add(DataNode::Scalar(time, value.location()).As<float>(), value, clipEase);
    }
  } else {
    for (const DataNode& key : entry.value.items()) {
      const std::vector<DataNode>& parts = key.items();
      if (parts.size() < 2 || parts.size() > 3)
        key.Fail("a key is [time, value] or [time, value, ease]");
      add(parts[0].As<float>(), parts[1], parts.size() == 3 ? parts[2] : clipEase);
    }
  }
  if (track.keys.empty()) entry.value.Fail("a track needs keys");
  FindSlopes(track.keys, loops);
  return track;
}

Clip::TimedCall ReadEvent(const DataNode& node) {
  const std::vector<DataNode>& parts = node.items();
  if (parts.size() < 2 || parts.size() > 3) node.Fail("an event is [time, method, argument]");
  return {parts[0].As<float>(), parts[1].text(), parts.size() == 3 ? parts[2].text() : "",
          node.location()};
}

}  // namespace

const Clip::Key& Clip::Track::KeyAt(float time) const {
  // Finds the first key after the time and steps back one, so the list must be sorted and not
  // empty.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return after == keys.begin() ? keys.front() : *(after - 1);
}

Vec4 Clip::Track::ValueAt(float time) const {
  const Key& from = KeyAt(time);
  // Outside the keys the nearest end value holds. Past this line the next key is later than
  // `time`, so the span is above zero.
  if (&from == &keys.back() || time <= from.time) return from.value;
  const Key& to = *(&from + 1);
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (to.ease) return from.value + (to.value - from.value) * Eased(*to.ease, t);
  const float u = 1 - t;
  // A cubic Hermite curve; the span turns slopes per second into slopes per stretch. From 0 to 10
  // with flat slopes, t = 0.25 gives 1.5625.
  return from.value + (to.value - from.value) * (t * t * (3 - 2 * t)) +
         (from.slope * u - to.slope * t) * (t * u * span);
}

Asset<Clip> Clip::Load(std::string_view path) {
  const std::optional<DataNode> data = Content::ExtendedYaml("clips", path);
  if (!data) return {};
  Asset<Clip> clip = FromData(*data);
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
  clip->name = path.substr(path.rfind('/') + 1);
  return clip;
}

Asset<Clip> Clip::FromData(const DataNode& data) {
  if (const DataNode name = data["extends"]) {
    const std::optional<DataNode> base = Content::ExtendedYaml("clips", name.text());
    if (!base) name.Fail(Format("there is no clip '{0}'", name.text()));
    return FromData(DataNode::Merge(*base, data.Without("extends")));
  }
  data.AllowOnly({"length", "wrap", "ease", "optional", "tracks", "events"});
  auto clip = MakeAsset<Clip>();
  clip->wrap = data.Get("wrap", WrapMode::Once);
  clip->optional = data.Get("optional", false);
  const DataNode tracks = data["tracks"];
  for (const DataNode::Entry& entry : tracks.entries()) {
    if (!entry.value) continue;
    clip->tracks.push_back(ReadTrack(entry, data["ease"], clip->wrap == WrapMode::Loop));
    clip->length = std::max(clip->length, clip->tracks.back().keys.back().time);
  }
  const DataNode events = data["events"];
  for (const DataNode& event : events.items()) clip->events.push_back(ReadEvent(event));
  std::ranges::stable_sort(clip->events, {}, &TimedCall::time);

  const float lastEvent = clip->events.empty() ? 0 : clip->events.back().time;
  // A written length may cut keys off or leave time after them, but may not drop an event.
  clip->length = data.Get("length", std::max(clip->length, lastEvent));
  if (clip->length < lastEvent) events.Fail("an event lies after the clip's end");
  return clip;
}

// For a length of 2, time 2.5 is 0.5 in a loop and 1.5 in a ping-pong; Once and Hold stay at 2.
float Clip::Wrapped(float time, WrapMode mode) const {
  if (length <= 0) return 0;
  if (mode == WrapMode::Loop) return math::Repeat(time, length);
  return mode == WrapMode::PingPong ? math::PingPong(time, length)
                                    : math::Clamp(time, 0.0f, length);
}

std::vector<const Clip::TimedCall*> Clip::EventsBetween(float from, float to, WrapMode mode,
                                                        bool starting) const {
  std::vector<const TimedCall*> met;
  if (events.empty()) return met;
  const float low = std::min(from, to);
  const float high = std::max(from, to);
  const bool repeats = length > 0 && (mode == WrapMode::Loop || mode == WrapMode::PingPong);
  // The lap before is included for an event at the clip's very end: going back from 2.5 to 2 with
  // length 2, it belongs to lap 0. At the start it is left out, or that event would fire at time
  // 0.
  const int firstLap = repeats ? math::FloorToInt(low / length) - !starting : 0;
  const int lastLap =
      repeats ? std::min(math::FloorToInt(high / length), firstLap + kMostLapsPerStep) : 0;

  for (int lap = firstLap; lap <= lastLap; ++lap) {
    const bool mirrored = mode == WrapMode::PingPong && lap % 2 != 0;
    for (size_t i = 0; i < events.size(); ++i) {
      const TimedCall& event = events[mirrored ? events.size() - 1 - i : i];
      // The neighbouring forward laps already have these at the same moment, so they would be met
      // twice.
      if (mirrored && (event.time == 0 || event.time == length)) continue;
      const float at = lap * length + (mirrored ? length - event.time : event.time);
      // An event exactly at `from` was the end of the step before and has been reported then.
      if (at >= low && at <= high && (starting || at != from)) met.push_back(&event);
    }
  }
  if (to < from) std::ranges::reverse(met);
  return met;
}

}  // namespace engine
