#pragma once

#include <vector>

#include "engine/math/rect.h"

namespace engine::gl {

// Where a shadow map's casters lie, on a coarse grid over the map, whose sides run from 0 to 1: a
// point whose place on the map lies in no marked cell is lit, whatever else the map holds.
class ShadowReach {
 public:
  explicit ShadowReach(int cells);

  // Marks the cells that the area meets.
  void Mark(const Rect& area);
  // Counts what was marked, for Meets.
  void Finish();
  // Whether the area meets a marked cell.
  bool Meets(const Rect& area) const;

 private:
  // The cell that holds the place, along one side.
  int CellOf(float at) const;

  int cells_;
  std::vector<bool> marked_;
  // The marked cells below and left of each corner of the grid.
  std::vector<int> sums_;
};

}  // namespace engine::gl
