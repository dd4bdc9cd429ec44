#pragma once

#include "engine/prelude.h"

// Real seconds since it was made. Shots keep their pace whatever the game's clock does.
class Stopwatch {
 public:
  float elapsed() const { return static_cast<float>(Time::preciseReal() - start); }
  // The share of `seconds` that has passed, up to 1.
  float ShareOf(float seconds) const {
    return seconds > 0 ? math::Clamp01(elapsed() / seconds) : 1;
  }

 private:
  double start = Time::preciseReal();
};
