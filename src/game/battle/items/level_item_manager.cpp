/*
 * Looks up a level item by its id in a table that is built on the first call.
 */
#include "game/battle/items/level_item_manager.h"

LevelItemsDefine LevelItemManager::GetLevelItemsByID(int id) {
  using enum Constants::LevelItemType;
  static const std::vector<LevelItemsDefine> items = {
      {1, 46001, 46101, "IconSkill01", GunClip, 2},
      {2, 46002, 46102, "IconSkill02", ScoreBag, 20},
      {3, 46003, 46103, "IconSkill03", DoubleGold, 2},
      {4, 46004, 46104, "IconSkill04", SlowDown, 15, 0.3f},
      {5, 46005, 46105, "IconSkill05", TargetDoubleScore, 2},
      {6, 46006, 46106, "IconSkill06", ShotgunFireRange, 2},
      {7, 46007, 46107, "IconSkill07", Grenade, 51, 10},
      {8, 46008, 46108, "IconSkill08", Pistol, 50, 6},
  };
  const auto found = std::ranges::find(items, id, &LevelItemsDefine::ID);
  // Returns a copy, so callers cannot alter the table. An id of 9 matches no row and gives ID 0
  // with type None.
  return found != items.end() ? *found : LevelItemsDefine();
}
