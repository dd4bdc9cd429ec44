#pragma once

// Something the player has just received, as the gained-item tips show it.
struct UIGetItem {
  int count = 0;
  // A weapon, mate-equipment or level-item id; 0 for bullets.
  int itemId = 0;
  // A UIGetTips::GetItemType.
  int type = 0;
};
