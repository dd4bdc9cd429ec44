#pragma once

#include <vector>

#include "engine/art/landscape/relief.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"

namespace engine::art {

// Where one copy of a scattered model stands.
struct Placement {
  Mat4 matrix;
  Color tint;
};

// Applies a scatter rule: the spots that it lists under `at`, or else those of a shaken grid that
// meet its conditions. The same seed gives the same answer.
std::vector<Placement> Scatter(const DataNode& rule, const Relief& relief, uint64_t seed);

}  // namespace engine::art
