#pragma once

#include <vector>

#include "engine/audio/recipe.h"

namespace engine::audio {

inline constexpr int kSampleRate = 44100;
// No sound's samples go beyond this.
inline constexpr float kPeakLimit = 0.89f;

// Mono samples, always the same ones for one recipe. Safe from any thread.
std::vector<float> Synthesise(const Recipe& recipe);

}  // namespace engine::audio
