#pragma once

#include "game/app/singleton.h"

// A ring of random values that are drawn in advance and then come round again.
class RandomGenerator {
 public:
  void Init(int count);
  void Clear();

  // From 0 to 1; 0 while the ring is empty.
  float GetValue();
  int GetRange(int min, int max);
  float GetRange(float min, float max);

 private:
  std::vector<float> m_listValues;
  size_t m_index = 0;
};

// The shared source of random bytes.
class PseudoRandom : public Singleton<PseudoRandom> {
 public:
  static PseudoRandom& getInstance() { return Instance(); }

  std::vector<uint8_t> generateRandom(int bytecount);

 private:
  RandomSource _random;
};
