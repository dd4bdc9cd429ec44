#pragma once

#include <optional>
#include <vector>

#include "game/app/singleton.h"
#include "game/data/tables/records/mode_records.h"

// The treasures that the lobby's bar may still show, and the stars and crowns that open their
// boxes. Rebuilt each time a bar starts.
class TreaseureManager : public tarsk::TarskSingleton<TreaseureManager> {
 public:
  void Init();
  static bool IsOwnWeapon(int weaponID);
  static bool IsCollectComplete(int id);
  void CaculateCount();
  static int CompareGun(const pellam::TreasureBoxDefine& a, const pellam::TreasureBoxDefine& b);
  // The treasure to show, if any is left.
  std::optional<pellam::TreasureBoxDefine> GetFirstTreasure() const;

  // The total of a treasure's price kind, and whether it has reached a box's price.
  int TotalFor(int exchangeType) const;

  std::vector<pellam::TreasureBoxDefine> treasureList;
  int CurStarCount = 0;
  int CurCrownCount = 0;
  int AllStarCount = 0;
  int AllCrownCount = 0;
};

// The opened boxes of a treasure are bits of one word: box n is bit n - 1.
int SetBit(int a, int bit);
int ClearBit(int a, int bit);
int CheckBit(int a, int bit);
