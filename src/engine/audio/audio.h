#pragma once

#include <vector>

namespace engine {

// The sound device. Until one is opened the game is silent and no sound is synthesised.
class Audio {
 public:
  // False, and silence, when the machine has no sound.
  static bool OpenDevice();
  static void CloseDevice();

  // For tests: a device that plays into memory, and its next mono samples.
  static bool OpenLoopback();
  static std::vector<float> Capture(float seconds);
};

}  // namespace engine
