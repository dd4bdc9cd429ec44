#pragma once

#include "engine/prelude.h"
#include "game/app/global.h"

// A consumable that helps in one level.
struct LevelItemsDefine {
  int ID = 0;
  // Language ids.
  int itemName = 0;
  int itemDesc = 0;
  // A sprite of the item atlas.
  std::string itemIcon;
  Constants::LevelItemType itemType = Constants::LevelItemType::None;
  int itemParam1 = 0;
  float itemParam2 = 0;
};

// The fixed table of those items.
class LevelItemManager {
 public:
  // An unknown id gives the empty record.
  static LevelItemsDefine GetLevelItemsByID(int id);
};
