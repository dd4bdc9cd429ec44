#pragma once

// Which mode the battle in play belongs to, for the pieces that play differently in it.

#include "game/modes/dungeon/dungon_manager.h"

class RankingManager {
 public:
  // The battle is a step of the time trial.
  static inline bool IsRanking = false;
};
