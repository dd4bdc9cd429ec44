#pragma once

#include "engine/prelude.h"

// The hub.
class GameView : public Component {
 public:
  // Whether the next battle has wind.
  static inline bool IsOpenWindEnter = true;
};
