/*
 * Marks cells of a square grid, then sums the marks so that Meets answers for an area of whatever
 * extent with four lookups. Finish must follow the last Mark and come before Meets, which reads
 * the sums alone.
 */
#include "engine/render/gl/shadow_reach.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

ShadowReach::ShadowReach(int cells)
    : cells_(cells),
      marked_(static_cast<size_t>(cells) * cells, false),
      sums_(static_cast<size_t>(cells + 1) * (cells + 1), 0) {}

int ShadowReach::CellOf(float at) const {
  // Negative places and NaN fall in cell 0. With 256 cells, 0.5 gives cell 128, and 1 would give
  // 256, so it is held to 255.
  if (!(at > 0)) return 0;
  return std::min(static_cast<int>(at * cells_), cells_ - 1);
}

void ShadowReach::Mark(const Rect& area) {
  const int right = CellOf(area.xMax());
  const int top = CellOf(area.yMax());
  for (int y = CellOf(area.y); y <= top; ++y) {
    for (int x = CellOf(area.x); x <= right; ++x) marked_[y * cells_ + x] = true;
  }
}

void ShadowReach::Finish() {
  const int side = cells_ + 1;
  for (int y = 0; y < cells_; ++y) {
    for (int x = 0; x < cells_; ++x) {
      // Row 0 and column 0 of the sums stay zero, so the first cells need no case of their own.
      sums_[(y + 1) * side + x + 1] = sums_[y * side + x + 1] + sums_[(y + 1) * side + x] -
                                      sums_[y * side + x] + (marked_[y * cells_ + x] ? 1 : 0);
    }
  }
}

bool ShadowReach::Meets(const Rect& area) const {
  // A point off the map takes what lies at its edge.
  const int left = CellOf(area.x);
  const int bottom = CellOf(area.y);
  const int right = CellOf(area.xMax()) + 1;
  const int top = CellOf(area.yMax()) + 1;
  const int side = cells_ + 1;
  return sums_[top * side + right] - sums_[bottom * side + right] - sums_[top * side + left] +
             sums_[bottom * side + left] >
         0;
}

}  // namespace engine::gl
