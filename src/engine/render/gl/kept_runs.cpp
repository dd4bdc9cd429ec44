/*
 * Picks the stretches of the overlay worth keeping as one picture: Composes and Adds judge an item
 * by its material's shader, while PayingRuns weighs whole stretches using only the flags and costs
 * in its RunItems.
 */
#include "engine/render/gl/kept_runs.h"

#include <algorithm>

#include "engine/render/shader.h"

namespace engine::gl {

bool Composes(const DrawList::Item& item) {
  const Shader* shader = item.style.material->shader().get();
  // A depth-tested item still passes if its shader's test is Always, as depth then rejects none of
  // its pixels.
  if (item.mesh || !shader || shader->blendOnce ||
      (item.depthTested && shader->depthTest != DepthTest::Always)) {
    return false;
  }
  switch (shader->blend) {
    case Blend::Alpha:
    case Blend::Additive:
      return true;
    case Blend::Opaque:
      // A texture's alpha, which an opaque panel writes as it is, may not say that it covers.
      return item.tint.a < 1 || !item.style.texture;
    // The product needs the colour beneath, which a clear picture lacks.
    case Blend::Multiply:
      return false;
  }
  return false;
}

bool Adds(const DrawList::Item& item) {
  const Shader* shader = item.style.material->shader().get();
  return shader && shader->blend == Blend::Additive;
}

std::vector<KeptRun> PayingRuns(std::span<const RunItem> items,
                                const std::function<float(const KeptRun&)>& layingCost) {
  std::vector<KeptRun> runs;
  const auto changed = std::ranges::find(items, true, &RunItem::changed);
  // With nothing changed there are no runs, even if every item composes.
  if (changed == items.end()) return runs;
  for (size_t from = static_cast<size_t>(changed - items.begin()) + 1; from < items.size();) {
    if (items[from].changed || !items[from].composes) {
      ++from;
      continue;
    }
    // If item 0 changed and items 1 to 3 compose at costs 5, 0 and 7, the run is {1, 4} and
    // drawing is 12: kept at a laying cost of 11, dropped at 12.
    KeptRun run{from, from};
    float drawing = 0;
    while (run.to < items.size() && !items[run.to].changed && items[run.to].composes) {
      drawing += items[run.to++].cost;
    }
    from = run.to;
    // Testing for zero first spares the call to layingCost for a run that draws nothing.
    if (drawing > 0 && drawing > layingCost(run)) runs.push_back(run);
  }
  return runs;
}

}  // namespace engine::gl
