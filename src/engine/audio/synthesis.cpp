/*
 * Renders a recipe in stages. MixLayer has an Instrument play each distinct note of a layer and
 * adds it to the mix, AddSpace or AddSpaceToLoop lays echo and reverb over the sum, and Normalise
 * scales the result last, so that its peak limit holds for what is returned. One noise source
 * serves the layers in turn, so the order of layers and notes decides which random values each
 * gets.
 */
#include "engine/audio/synthesis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/math/random.h"

namespace engine::audio {

namespace {

using Samples = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
// Stays below half the sample rate, 22050 Hz, where the tangent in Filter::Tune would run to
// infinity: 0.45 * 44100 is 19845 Hz.
constexpr float kHighestHz = 0.45f * kRate;
// Pitch and filters are brought up to date once in this many samples.
constexpr size_t kBlock = 32;
constexpr float kFlatResonance = 0.707f;
constexpr float kLoudnessWindowSeconds = 0.2f;
constexpr float kClosingFadeSeconds = 0.03f;

size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Output {
    float low;
    float band;
    float high;
  };

  // Changes only the coefficients and keeps the filter's memory, so a sweep goes on without a
  // click. It must come before the first Run.
  void Tune(float hz, float resonance) {
    slope_ = std::tan(kPi * std::clamp(hz, 10.0f, kHighestHz) / kRate);
    damping_ = 1 / resonance;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Output Run(float input) {
    const float band = scale_ * (bandState_ + slope_ * (input - lowState_));
    const float low = lowState_ + slope_ * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    // The damping factor holds the band's gain at its centre to 1 whatever the resonance, and the
    // three outputs add up to the input.
    return {low, damping_ * band, input - damping_ * band - low};
  }

 private:
  float slope_ = 0;
  float damping_ = 0;
  float scale_ = 0;
  float bandState_ = 0;
  float lowState_ = 0;
};

// Rounds off a ramp's jump, which would otherwise alias.
float Saw(float phase, float step) {
  // The step is the part of a cycle that one sample covers. With a step of 0.01, phase 0.995 gives
  // 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.74, which softens the fall from 1 to -1.
  const float ramp = 2 * phase - 1;
  if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
  const float toEnd = (1 - phase) / step;
  return toEnd < 1 ? ramp - (1 - toEnd) * (1 - toEnd) : ramp;
}

float Oscillate(Wave wave, float phase, float step) {
  switch (wave) {
    case Wave::Triangle:
      return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Saw:
      return Saw(phase, step);
    case Wave::Square:
      // Two saws half a cycle apart cancel each other's slope: at phase 0.75 this is 0.5 + 0.5 =
      // 1, and at 0.25 it is -1.
      return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
    default:
      return std::sin(2 * kPi * phase);
  }
}

// A quarter of a sine, so that two noises which overlap in their fades keep an even power.
float Fade(float elapsed, float seconds) {
  return elapsed >= seconds ? 1 : std::sin(kPi / 2 * std::max(elapsed, 0.0f) / seconds);
}

// Plays one note of a layer.
class Instrument {
 public:
  Instrument(const Layer& layer, const Note& note, float pitch, RandomSource& noise)
      : layer_(layer),
        note_(note),
        pitch_(pitch),
        noise_(noise),
        overtones_(layer.partials.size()),
        formants_(layer.formants.size()) {}

  Samples Play() {
    Samples samples(SampleCount(note_.length));
    for (size_t first = 0; first < samples.size(); first += kBlock) {
      const size_t count = std::min(kBlock, samples.size() - first);
      const float time = static_cast<float>(first) / kRate;
      // Must precede Source and Shape, since the steps, gains and filter coefficients are zero
      // until it has run.
      Tune(time);
      float level = Level(time);
      // The level glides to where the next block begins, so the blocks leave no audible steps:
      // from 0.2 to 0.84 it rises by 0.02 a sample. It is applied after Shape, so a fading note
      // keeps its distortion.
      const float change =
          (Level(time + static_cast<float>(count) / kRate) - level) / static_cast<float>(count);
      for (size_t i = 0; i < count; ++i, level += change)
        samples[first + i] = level * Shape(Source());
    }
    return samples;
  }

 private:
  struct Overtone {
    float phase = 0;
    float step = 0;
    float gain = 0;
  };

  void Tune(float time) {
    const float progress = time / note_.length;
    const float vibrato = 1 + layer_.vibrato.depth * std::sin(2 * kPi * layer_.vibrato.hz * time);
    const float hz = layer_.hz.At(progress) * note_.frequency * pitch_ * vibrato;
    for (size_t i = 0; i < overtones_.size(); ++i) {
      // The fundamental keeps its gain. With a ratio of 4 and a decay of 0.5, half a second leaves
      // exp(-1), or 37%, of the partial, besides the decay in Level.
      const auto [ratio, gain] = layer_.partials[i];
      // In a struck or plucked note the higher partials die first.
      const float damping =
          layer_.decay > 0 ? std::exp(-time * std::max(ratio - 1, 0.0f) / (3 * layer_.decay)) : 1;
      // The floor keeps the step above zero, for Saw divides by it. A partial beyond the ceiling
      // goes silent instead of sounding at the wrong pitch, yet its phase runs on.
      overtones_[i].step = std::clamp(hz * ratio, 0.01f, kHighestHz) / kRate;
      overtones_[i].gain = hz * ratio < kHighestHz ? gain * damping : 0;
    }
    // Noise has no pitch of its own, so a note's pitch moves its filters.
    const float shift = pitch_ * (layer_.wave == Wave::Noise ? note_.frequency * vibrato : 1);
    lowpass_.Tune(layer_.lowpass.At(progress) * shift, kFlatResonance);
    highpass_.Tune(layer_.highpass.At(progress) * shift, kFlatResonance);
    for (size_t i = 0; i < formants_.size(); ++i) {
      formants_[i].Tune(layer_.formants[i].At(progress) * shift, layer_.resonance);
    }
  }

  float Level(float time) const {
    const float decay = layer_.decay > 0 ? std::exp(-time / layer_.decay) : 1;
    // Swings between 1 and 1 - depth, starting at 1: a depth of 0.4 dips to 0.6.
    const float tremolo =
        1 - layer_.tremolo.depth * (1 - std::cos(2 * kPi * layer_.tremolo.hz * time)) / 2;
    return layer_.gain.At(time / note_.length) * decay * tremolo * Fade(time, layer_.attack) *
           Fade(note_.length - time, layer_.release);
  }

  float Source() {
    if (layer_.wave == Wave::Noise) return noise_.Range(-1.0f, 1.0f);
    float sum = 0;
    for (Overtone& overtone : overtones_) {
      sum += overtone.gain * Oscillate(layer_.wave, overtone.phase, overtone.step);
      overtone.phase += overtone.step;
      // A step is at most 0.45, so one subtraction brings the phase back below 1.
      if (overtone.phase >= 1) overtone.phase -= 1;
    }
    return layer_.breath > 0 ? std::lerp(sum, 2 * noise_.Range(-1.0f, 1.0f), layer_.breath) : sum;
  }

  float Shape(float sample) {
    if (!formants_.empty()) {
      float sum = 0;
      for (Filter& formant : formants_) sum += formant.Run(sample).band;
      sample = sum;
    }
    if (!layer_.lowpass.empty()) sample = lowpass_.Run(sample).low;
    if (!layer_.highpass.empty()) sample = highpass_.Run(sample).high;
    return layer_.drive > 0 ? std::tanh(sample * layer_.drive) : sample;
  }

  const Layer& layer_;
  const Note& note_;
  float pitch_;
  RandomSource& noise_;
  std::vector<Overtone> overtones_;
  std::vector<Filter> formants_;
  Filter lowpass_;
  Filter highpass_;
};

// What runs over the end of a loop comes round to its start.
void MixLayer(const Recipe& recipe, const Layer& layer, RandomSource& noise, Samples& mix) {
  // Notes of equal frequency and length share one rendering, noise included, since start and gain
  // are applied while mixing.
  std::map<std::pair<float, float>, Samples> played;
  for (const Note& note : layer.notes) {
    Samples& samples = played[{note.frequency, note.length}];
    if (samples.empty()) samples = Instrument(layer, note, recipe.pitch, noise).Play();
    const size_t start = SampleCount(note.start);
    for (size_t i = 0; i < samples.size() && (recipe.loop || start + i < mix.size()); ++i) {
      mix[(start + i) % mix.size()] += note.gain * samples[i];
    }
  }
}

// The returns, each duller than the last, of a signal that is fed back after a delay.
Samples Reflections(const Samples& input, float seconds, float feedback, float brightness) {
  const size_t delay = SampleCount(seconds);
  Samples output(input.size());
  float dulled = 0;
  // Starting at the delay keeps both look-backs inside the buffers, and a delay longer than the
  // input gives silence. The input itself is not in the output, so callers add the two.
  for (size_t i = delay; i < input.size(); ++i) {
    dulled += brightness * (input[i - delay] + output[i - delay] - dulled);
    output[i] = feedback * dulled;
  }
  return output;
}

// Smears clicks without changing the tone.
void Diffuse(Samples& samples, float seconds) {
  constexpr float kGain = 0.6f;
  Samples line(SampleCount(seconds));
  for (size_t i = 0; i < samples.size(); ++i) {
    // The slot holds what was fed in one full line ago, so it is read before it is overwritten. A
    // lone 1 comes out as -0.6, then 0.64 and 0.384 a line apart.
    float& delayed = line[i % line.size()];
    const float fed = samples[i] + kGain * delayed;
    samples[i] = delayed - kGain * fed;
    delayed = fed;
  }
}

void Add(Samples& to, const Samples& from, float gain) {
  for (size_t i = 0; i < to.size(); ++i) to[i] += gain * from[i];
}

void AddSpace(const Recipe& recipe, Samples& samples) {
  constexpr float kEchoBrightness = 0.2f;
  constexpr float kRoomBrightness = 0.55f;
  constexpr float kRoomDelays[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0617f};
  constexpr float kDiffusionDelays[] = {0.0126f, 0.005f, 0.0017f};
  constexpr float kSilence = 0.001f;

  if (recipe.echoFeedback > 0) {
    Add(samples, Reflections(samples, recipe.echoSeconds, recipe.echoFeedback, kEchoBrightness), 1);
  }
  if (recipe.reverbMix <= 0) return;
  Samples room(samples.size());
  for (const float delay : kRoomDelays) {
    // Brings each delay down to a thousandth, or -60 dB, after reverbSeconds, so that long and
    // short ones die away together: 0.0297 s in a 2 s reverb gives about 0.90.
    const float feedback = std::pow(kSilence, delay / recipe.reverbSeconds);
    Add(room, Reflections(samples, delay, feedback, kRoomBrightness),
        2.0f / std::size(kRoomDelays));
  }
  for (const float delay : kDiffusionDelays) Diffuse(room, delay);
  Add(samples, room, recipe.reverbMix);
}

// Plays the loop twice and keeps the second time, which starts with the first one's reverberation.
void AddSpaceToLoop(const Recipe& recipe, Samples& samples) {
  Samples twice = samples;
  twice.insert(twice.end(), samples.begin(), samples.end());
  AddSpace(recipe, twice);
  samples.assign(twice.begin() + std::ssize(samples), twice.end());
}

// Brings the loudest stretch to the wanted level, or as near as the peaks allow.
void Normalise(Samples& samples, float loudnessDb) {
  const size_t window = SampleCount(kLoudnessWindowSeconds);
  double energy = 0;
  double loudest = 0;
  float peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  if (loudest <= 0) return;
  // Divides by the whole window even when the sound is shorter, so 0.05 s at a steady 0.5 measures
  // 0.25. At -20 dB the gain is then 0.1 / 0.25 = 0.4, well under the peak's cap of 0.89 / 0.5.
  const auto level = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
  const float gain = std::min(std::pow(10.0f, loudnessDb / 20) / level, kPeakLimit / peak);
  for (float& sample : samples) sample *= gain;
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
  Samples samples(SampleCount(recipe.length));
  RandomSource noise(samples.size());
  for (const Layer& layer : recipe.layers) MixLayer(recipe, layer, noise, samples);
  if (recipe.loop) {
    AddSpaceToLoop(recipe, samples);
  } else {
    AddSpace(recipe, samples);
    for (size_t i = 0; i < samples.size(); ++i) {
      // Eases out a tail that the recipe's length cuts off, with the last sample at exactly 0. In
      // a loop this would leave a dip at the seam.
      samples[i] *= Fade(static_cast<float>(samples.size() - 1 - i) / kRate, kClosingFadeSeconds);
    }
  }
  Normalise(samples, recipe.loudnessDb);
  return samples;
}

}  // namespace engine::audio
