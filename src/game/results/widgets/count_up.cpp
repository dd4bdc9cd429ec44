#include "game/results/widgets/count_up.h"

Tween CountUp(const Ref<Text>& label, int from, int to, float seconds) {
  // Counting in shares keeps both ends exact, however large the amounts.
  const auto show = [label, from, to](float share) {
    label->SetNumber(from + std::llround(static_cast<double>(to - from) * share));
  };
  return Tween::Value(0, 1, seconds, label->Bind(show));
}
