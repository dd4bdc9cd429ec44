#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine::gl {

// An item of the overlay as a picture that is kept of some of them sees it.
struct RunItem {
  // Not as it was in the last picture.
  bool changed = false;
  // Drawn into a clear picture of its own and laid over what lies under it, it gives the pixels
  // that it gives drawn there.
  bool composes = false;
  // What drawing it again costs in this picture, in pixels that the driver fills in that time;
  // nothing where it is not drawn.
  float cost = 0;
};

// Items from `from` up to `to`, not included.
struct KeptRun {
  size_t from = 0;
  size_t to = 0;

  bool operator==(const KeptRun&) const = default;
};

// Whether an item of the overlay composes: a panel that neither meets the depth nor the stencil
// nor reads what lies under it, and whose picture's alpha says how much it covers.
bool Composes(const DrawList::Item& item);

// Whether an item adds its light to what lies under it.
bool Adds(const DrawList::Item& item);

// Of the runs of items that are as they were and compose, above the first item that changes and
// each up to the next item that changes or does not compose, or to the end, those where laying a
// picture of the run costs less than drawing its items again, in their order.
std::vector<KeptRun> PayingRuns(std::span<const RunItem> items,
                                const std::function<float(const KeptRun&)>& layingCost);

}  // namespace engine::gl
