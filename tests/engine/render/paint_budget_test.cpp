#include "engine/render/paint_budget.h"

#include <gtest/gtest.h>

namespace {

using engine::PaintBudget;

constexpr double kMost = 4;

// A frame that takes the usual time gets the share; one that took longer than usual leaves the next
// less, one that took less leaves it more; within the bounds whatever the frames take.
TEST(PaintBudgetTest, IsAShareOfTheUsualFrameLessWhatTheLastTookBeyondIt) {
  struct Case {
    double usual;
    double last;
    double budget;
  };
  for (const Case each : {Case{4, 4, 1.4}, Case{4, 4.9, 0.5}, Case{8, 7, 3.8}, Case{8, 11, 0.5},
                          Case{0.2, 0.2, 0.5}, Case{20, 20, kMost}, Case{20, 2, kMost}}) {
    PaintBudget budget(kMost);
    for (int i = 0; i < PaintBudget::kFramesMeasured; ++i) budget.Drawn(each.usual);
    budget.Drawn(each.last);
    EXPECT_NEAR(budget.milliseconds(), each.budget, 1e-9) << each.usual << " " << each.last;
  }
}

// The usual time is the median of the last frames, which a rare slow frame, such as one that
// paints a picture that it needs at once, does not move; the frames before those are forgotten.
TEST(PaintBudgetTest, TheUsualFrameIsTheMedianOfTheLastFew) {
  PaintBudget budget(kMost);
  EXPECT_DOUBLE_EQ(budget.milliseconds(), PaintBudget::kLeastMilliseconds);
  for (int i = 0; i < 3 * PaintBudget::kFramesMeasured; ++i) budget.Drawn(10);
  for (int i = 0; i < PaintBudget::kFramesMeasured; ++i) budget.Drawn(i % 5 == 0 ? 100 : 2);
  budget.Drawn(2);
  EXPECT_NEAR(budget.milliseconds(), 0.7, 1e-9);
}

}  // namespace
