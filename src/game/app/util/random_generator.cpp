/*
 * Serves random numbers from a ring filled beforehand, and random bytes straight from a generator.
 * Both ranges scale the next ring value, so each call uses one up.
 */
#include "game/app/util/random_generator.h"

#include <cmath>

void RandomGenerator::Init(int count) {
  m_listValues.clear();
  for (int i = 0; i < count; ++i) {
    // Never 1, so that a whole-number range leaves out its top.
    m_listValues.push_back(std::min(Random::Value(), std::nextafter(1.0f, 0.0f)));
  }
}

void RandomGenerator::Clear() {
  m_listValues.clear();
  m_index = 0;
}

float RandomGenerator::GetValue() {
  if (m_listValues.empty()) return 0;
  // Wrapped before reading, because Init may have made the ring shorter without moving the index.
  m_index %= m_listValues.size();
  return m_listValues[m_index++];
}

int RandomGenerator::GetRange(int min, int max) {
  // For 2 to 5, a value of 0.5 gives 3.5 and so 3. Floor also rounds negative results down.
  return math::ToInt(std::floor(static_cast<double>(GetValue()) * (max - min) + min));
}

float RandomGenerator::GetRange(float min, float max) { return (max - min) * GetValue() + min; }

std::vector<uint8_t> PseudoRandom::generateRandom(int bytecount) {
  std::vector<uint8_t> bytes(std::max(bytecount, 0));
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(_random.NextBits());
  return bytes;
}
