#include "engine/render/gl/kept_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::gl {
namespace {

// One letter to an item: C changes, x does not compose, a digit is what drawing one that stays as
// it was costs again.
std::vector<RunItem> ItemsOf(const std::string& letters) {
  std::vector<RunItem> items;
  for (const char letter : letters) {
    items.push_back(
        {.changed = letter == 'C',
         .composes = letter != 'x',
         .cost = letter >= '0' && letter <= '9' ? static_cast<float>(letter - '0') : 0});
  }
  return items;
}

// Laying a run costs 2, whatever it holds.
TEST(KeptRunsTest, RunsAboveAChangeThatCostMoreToDrawThanToLayArePicked) {
  struct Case {
    std::string items;
    std::vector<KeptRun> runs;
  };
  const std::vector<Case> cases = {
      {"5555", {}},
      {"55C", {}},
      {"5C55", {{2, 4}}},
      {"5C1", {}},
      {"5C11", {}},
      {"5C111", {{2, 5}}},
      {"C33C33", {{1, 3}, {4, 6}}},
      {"C3x3C03", {{1, 2}, {3, 4}, {5, 7}}},
      {"C0001C", {}},
      {"CC4C", {{2, 3}}},
  };
  for (const Case& each : cases) {
    const std::vector<RunItem> items = ItemsOf(each.items);
    EXPECT_EQ(PayingRuns(items, [](const KeptRun&) { return 2.0f; }), each.runs) << each.items;
  }
}

}  // namespace
}  // namespace engine::gl
