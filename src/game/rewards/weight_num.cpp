/*
 * Picks a value by walking the running sum of the weights until it reaches a random roll.
 */
#include "game/rewards/weight_num.h"

#include "engine/math/random.h"

void WeightNum::InitData(std::vector<float> datas, std::vector<float> weights) {
  Data = std::move(datas);
  Weights = std::move(weights);
  Total = static_cast<float>(GetTotal(Weights));
}

int WeightNum::GetTotal(const std::vector<float>& weights) {
  int total = 0;
  for (const float weight : weights) total += static_cast<int>(weight);
  return total;
}

float WeightNum::GetData() const {
  const float roll = engine::Random::Range(1.0f, Total);
  float reached = 0;
  // With weights 2 and 3, a roll of 2.5 passes the sum 2 and stops at 5, the second value.
  for (size_t i = 0; i < Weights.size(); ++i) {
    reached += Weights[i];
    if (reached >= roll) return Data.at(i);
  }
  return Data.at(0);
}
