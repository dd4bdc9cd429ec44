#pragma once

#include <vector>

// Draws one of a list of values by weight.
class WeightNum {
 public:
  void InitData(std::vector<float> datas, std::vector<float> weights);
  // Throws std::out_of_range if there are fewer values than weights.
  float GetData() const;

  // The sum of the weights' whole parts.
  static int GetTotal(const std::vector<float>& weights);

 private:
  std::vector<float> Data;
  std::vector<float> Weights;
  float Total = 0;
};
