/*
 * Reads a sound's recipe from a document and checks it on the way, so that a wrong key or a number
 * out of range fails with the place it stands in. Recipe::Read takes the settings of the whole
 * sound first, because its length and beat are needed to read the layers. Each layer then gets its
 * contours and a flat list of notes with absolute times, in which scores, bursts and repeats are
 * already written out. Contour::At later gives a contour's value at any point of its course.
 */
#include "engine/audio/recipe.h"

#include <cmath>

#include "engine/assets/codec.h"
#include "engine/core/strings.h"
#include "engine/math/random.h"

namespace engine::audio {

namespace {

constexpr float kLongestSeconds = 120;
constexpr int kMostRepeats = 500;
constexpr float kConcertA = 440;
constexpr int kSemitones = 12;

using Pair = std::array<float, 2>;

// The fallback is checked too, so a fallback outside the range makes the key compulsory, as with a
// recipe's `length`: 0 is below its minimum of 0.01. The condition is written as a negation so
// that NaN fails as well.
float ReadInRange(const DataNode& node, std::string_view key, float fallback, float min,
                  float max) {
  const float value = node.Get(key, fallback);
  if (!(value >= min && value <= max))
    node.Fail(Format("'{0}' must be from {1} to {2}", key, min, max));
  return value;
}

// A single number is a contour of one point, which stays constant.
Contour ReadContour(const DataNode& node) {
  if (node.isScalar()) return {{node.As<float>()}};
  return {node.As<std::vector<float>>()};
}

Wobble ReadWobble(const DataNode& node, std::string_view key) {
  const auto [hz, depth] = node.Get(key, Pair{});
  return {hz, depth};
}

// "C4", "F#3" or "Bb5".
float NoteFrequency(std::string_view name, const DataNode& where) {
  // A letter's index is its number of semitones above C: C is 0, E is 4, F is 5 and A is 9.
  constexpr std::string_view kOctave = "C D EF G A B";
  const size_t letter = name.size() >= 2 ? kOctave.find(name[0]) : kOctave.npos;
  if (letter != kOctave.npos) {
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // Skips the letter, and the accidental if there is one, leaving the octave.
    if (const auto octave = ParseInt(name.substr(accidental == 0 ? 1 : 2))) {
      const float fromA = static_cast<float>(letter) - static_cast<float>(kOctave.find('A')) +
                          static_cast<float>(accidental);
      // Octaves turn over at C, so the distance is taken from the A of the same octave. C4 is 9
      // semitones below A4: 440 * 2^(-9/12) is about 261.6. F#3 is 3 below A3, about 185.
      return kConcertA * std::exp2(fromA / kSemitones + static_cast<float>(*octave) - 4);
    }
  }
  where.Fail(Format("'{0}' is not a note", name));
}

std::vector<Note> ReadScore(const DataNode& layer, float beat) {
  const DataNode score = layer["notes"];
  const float ring = ReadInRange(layer, "ring", 0, 0, kLongestSeconds);
  std::vector<Note> notes;
  float time = 0;
  // Bars and line breaks only part the words, like spaces; they have no effect on time.
  for (const std::string& word : SplitAny(score.text(), " |\n")) {
    if (word.empty()) continue;
    const std::vector<std::string> parts = Split(word, ':');
    // A word without a length lasts one beat. With a beat of 0.1, "C4:2" lasts 0.2 seconds. An
    // unreadable length becomes 0 and is refused below.
    const float length = beat * (parts.size() > 1 ? ParseFloat(parts[1]).value_or(0) : 1);
    if (length <= 0 || length > kLongestSeconds)
      score.Fail(Format("'{0}' has no proper length", word));
    // Names joined by '+' start together as a chord; "-" is a rest, which adds no note but still
    // moves time on.
    for (const std::string& name : Split(parts[0], '+')) {
      // The ring lengthens the note without delaying the next one, so neighbours may overlap.
      if (name != "-") notes.push_back({time, length + ring, NoteFrequency(name, score)});
    }
    time += length;
  }
  return notes;
}

std::vector<Note> Repeated(const std::vector<Note>& phrase, const DataNode& repeat) {
  repeat.AllowOnly({"count", "every", "rise", "fade", "jitter"});
  const float count = ReadInRange(repeat, "count", 1, 1, kMostRepeats);
  const float every = ReadInRange(repeat, "every", 0, 0, kLongestSeconds);
  const float jitter = ReadInRange(repeat, "jitter", 0, 0, 1);
  constexpr float kPitchShareOfJitter = 0.2f;

  // Seeded from the count and not from a clock, so a recipe does not change its jitter from one
  // run to the next.
  RandomSource chance(static_cast<uint64_t>(count));
  std::vector<Note> notes;
  for (int index = 0; index < static_cast<int>(count); ++index) {
    const auto turn = static_cast<float>(index);
    // The first copy is never shifted, so no start falls below 0. With `every` 0.1 and full
    // jitter, the third copy starts between 0.15 and 0.25.
    const float start = every * (turn + (index == 0 ? 0 : jitter * chance.Range(-0.5f, 0.5f)));
    // The rise multiplies up: 2 gives 1, 2, 4 and so on. Full jitter bends a copy's pitch by at
    // most a fifth either way.
    const float pitch = std::pow(repeat.Get("rise", 1.0f), turn) *
                        (1 + jitter * kPitchShareOfJitter * chance.Range(-1.0f, 1.0f));
    // Jitter only makes a copy quieter, by up to 60%, so it never exceeds the level that `fade`
    // sets.
    const float gain =
        std::pow(repeat.Get("fade", 1.0f), turn) * (1 - jitter * chance.Range(0.0f, 0.6f));
    for (const Note& note : phrase) {
      notes.push_back({note.start + start, note.length, note.frequency * pitch, gain});
    }
  }
  return notes;
}

std::vector<Note> ReadNotes(const DataNode& layer, float soundLength, float beat) {
  const float at = ReadInRange(layer, "at", 0, 0, soundLength);
  std::vector<Note> notes = {
      {0, ReadInRange(layer, "length", soundLength - at, 0, kLongestSeconds)}};
  if (layer["notes"]) notes = ReadScore(layer, beat);
  if (layer["burst"]) notes = Repeated(notes, layer["burst"]);
  // Works on the outcome of the burst: a burst of 3 repeated twice turns one note into 6.
  if (layer["repeat"]) notes = Repeated(notes, layer["repeat"]);
  // Added last, so that the delay is counted once and not again in every copy.
  for (Note& note : notes) note.start += at;
  return notes;
}

Layer ReadLayer(const DataNode& node, float soundLength, float beat) {
  node.AllowOnly({"wave",     "hz",       "partials",  "breath", "vibrato", "tremolo", "lowpass",
                  "highpass", "formants", "resonance", "drive",  "attack",  "decay",   "release",
                  "gain",     "at",       "length",    "notes",  "ring",    "burst",   "repeat"});
  Layer layer;
  layer.wave = node.Get("wave", layer.wave);
  layer.hz = ReadContour(node["hz"]);
  for (const auto& [ratio, gain] : node.Get("partials", std::vector<Pair>{{1, 1}})) {
    layer.partials.push_back({ratio, gain});
  }
  layer.breath = ReadInRange(node, "breath", 0, 0, 1);
  layer.vibrato = ReadWobble(node, "vibrato");
  layer.tremolo = ReadWobble(node, "tremolo");
  layer.lowpass = ReadContour(node["lowpass"]);
  layer.highpass = ReadContour(node["highpass"]);
  const DataNode formants = node["formants"];
  for (const DataNode& formant : formants.items()) layer.formants.push_back(ReadContour(formant));
  layer.resonance = ReadInRange(node, "resonance", layer.resonance, 0.5f, 100);
  layer.drive = ReadInRange(node, "drive", 0, 0, 100);
  layer.attack = ReadInRange(node, "attack", layer.attack, 0, kLongestSeconds);
  layer.decay = ReadInRange(node, "decay", 0, 0, kLongestSeconds);
  layer.release = ReadInRange(node, "release", layer.release, 0, kLongestSeconds);
  layer.gain = ReadContour(node["gain"]);
  layer.notes = ReadNotes(node, soundLength, beat);
  return layer;
}

}  // namespace

float Contour::At(float progress) const {
  // An empty contour counts as 1.
  if (points.size() <= 1) return points.empty() ? 1 : points.front();
  const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
  // Stops at the last pair, so that a progress of 1 does not read past the end. For points 0, 10
  // and 40, a progress of 0.75 gives place 1.5, and so 25, halfway from 10 to 40.
  const size_t before = std::min(static_cast<size_t>(place), points.size() - 2);
  return std::lerp(points[before], points[before + 1], place - static_cast<float>(before));
}

Recipe Recipe::Read(const DataNode& node) {
  node.AllowOnly(
      {"extends", "length", "loop", "pitch", "loudness", "beat", "echo", "reverb", "layers"});
  Recipe recipe;
  recipe.length = ReadInRange(node, "length", 0, 0.01f, kLongestSeconds);
  recipe.loop = node.Get("loop", false);
  recipe.pitch = ReadInRange(node, "pitch", 1, 0.1f, 10);
  recipe.loudnessDb = ReadInRange(node, "loudness", recipe.loudnessDb, -60, -6);
  if (const DataNode echo = node["echo"]) {
    echo.AllowOnly({"seconds", "feedback"});
    recipe.echoSeconds = ReadInRange(echo, "seconds", 0, 0.01f, 2);
    recipe.echoFeedback = ReadInRange(echo, "feedback", 0, 0, 0.9f);
  }
  if (const DataNode reverb = node["reverb"]) {
    reverb.AllowOnly({"seconds", "mix"});
    recipe.reverbSeconds = ReadInRange(reverb, "seconds", 0, 0.05f, 8);
    recipe.reverbMix = ReadInRange(reverb, "mix", 0, 0, 1);
  }
  const float beat = ReadInRange(node, "beat", 0.1f, 0.01f, 10);
  const DataNode layers = node.Require("layers");
  for (const auto& [name, layer] : layers.entries()) {
    // Lets a recipe that extends another drop one of its layers by name.
    if (layer.isScalar() && layer.text() == "remove") continue;
    recipe.layers.push_back(ReadLayer(layer, recipe.length, beat));
  }
  return recipe;
}

}  // namespace engine::audio
