#pragma once

// Which mode the battle in play belongs to, for the pieces that play differently in it. The modes
// set the flags when they open a battle (`RankingManager::IsRanking` and `DungonManager::IsDungon`
// are these same flags), and they are cleared where the battle ends.
struct ModeFlags {
  // A step of the time trial.
  static inline bool IsRanking = false;
  // A cell of the dungeon map.
  static inline bool IsDungon = false;

  // Each gun brings this many bullets into the dungeon for its whole period.
  static constexpr int DungonBulletPerGun = 10;
  // What a gun has left of them, from 0 to all.
  static int DungonBulletsLeft(int weaponID);
};
