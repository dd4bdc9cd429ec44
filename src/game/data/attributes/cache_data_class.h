#pragma once

#include "game/data/attributes/attribute_data.h"
#include "game/data/tables/table_data.h"

namespace pellam {

// Adds up the sources of bonuses into the figures that a hit uses.
class CacheDataClass {
 public:
  // The damage of a hit.
  static int GetWeiLi(int baseDollars);
  // The chance of a critical hit, in percent.
  static int GetCrits(int baseValue);
  // What a critical hit multiplies the damage by.
  static float GetCriticalHit();

  // The value of an attribute at an upgrade level; 0 without a row.
  static float CalculationTalentValue(Row<WeaponPropertyDefine> weaponPropertyData, int level);

  static AttributeDataBaseClass& currentEnvironmentalAddition();
};

}  // namespace pellam
