#pragma once

// Which mode the battle in play belongs to, for the pieces that play differently in it.

class DungonManager {
 public:
  // The battle is a cell of the dungeon map.
  static inline bool IsDungon = false;
  // What each weapon may fire in one dungeon.
  static constexpr int kBulletsPerWeapon = 10;
};

class RankingManager {
 public:
  // The battle is a step of the time trial.
  static inline bool IsRanking = false;
};
