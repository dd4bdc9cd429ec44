#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_node.h"

namespace engine::audio {

// A value that moves through evenly spaced points in the course of a note.
struct Contour {
  bool empty() const { return points.empty(); }
  float At(float progress) const;

  std::vector<float> points;
};

// A regular swing of pitch or loudness.
struct Wobble {
  float hz = 0;
  float depth = 0;
};

struct Partial {
  float ratio = 1;
  float gain = 1;
};

struct Note {
  float start = 0;
  float length = 0;
  // Multiplies the layer's `hz`.
  float frequency = 1;
  float gain = 1;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// One instrument and the notes that it plays. Times are seconds, frequencies hertz.
struct Layer {
  Wave wave = Wave::Sine;
  Contour hz;
  std::vector<Partial> partials;
  float breath = 0;
  Wobble vibrato;
  Wobble tremolo;

  Contour lowpass;
  Contour highpass;
  std::vector<Contour> formants;
  float resonance = 4;
  float drive = 0;

  float attack = 0.002f;
  float decay = 0;
  float release = 0.02f;
  Contour gain;

  std::vector<Note> notes;
};

// All that is needed to make a sound, as plain data that another thread can read.
struct Recipe {
  // Throws a ContentError for a bad one. docs/content.md describes the format.
  static Recipe Read(const DataNode& node);

  float length = 0;
  bool loop = false;
  float pitch = 1;
  float loudnessDb = -20;
  float echoSeconds = 0;
  float echoFeedback = 0;
  float reverbSeconds = 0;
  float reverbMix = 0;
  std::vector<Layer> layers;
};

}  // namespace engine::audio
