#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

// The colour at `t`, from 0 to 1, of evenly spaced stops. Without stops it is white.
inline Color GradientAt(const std::vector<Color>& stops, float t) {
  if (stops.size() < 2) return stops.empty() ? Color::White() : stops.front();
  const float place = math::Clamp01(t) * (stops.size() - 1);
  const size_t stop = math::Min(math::ToInt(place), stops.size() - 2);
  return Lerp(stops[stop], stops[stop + 1], place - stop);
}

}  // namespace engine
