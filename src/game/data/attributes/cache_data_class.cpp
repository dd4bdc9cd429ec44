/*
 * Combines the weapon's bonuses with those of the running battle into the final figures of a hit,
 * and works out the value of an attribute at a level. Both sources are reached through their
 * common base class, where a bonus that a source doesn't override counts as 0.
 */
#include "game/data/attributes/cache_data_class.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace pellam {

namespace {

enum RatioType { kAdds, kCompounds };

// No upgrade comes near it. It keeps a wild level in a save from stalling the game.
constexpr int kMostCompoundedLevels = 100'000;

AttributeDataBaseClass& Weapon() { return WeaponAttributeData::instance(); }

}  // namespace

AttributeDataBaseClass& CacheDataClass::currentEnvironmentalAddition() {
  return BattleAttributeData::instance();
}

int CacheDataClass::GetWeiLi(int baseDollars) {
  // The weapon's scaling is added to 1, but the battle's is the whole factor. A base of 100 with
  // scaling 0.5, power 20 and a battle factor of 2 gives (150 + 20) * 2 = 340.
  const float power = (1 + Weapon().GetScaling_WeiLi()) * static_cast<float>(baseDollars) +
                      static_cast<float>(Weapon().GetWeiLi());
  AttributeDataBaseClass& battle = currentEnvironmentalAddition();
  return engine::math::ToInt(power * battle.GetScaling_WeiLi() +
                             static_cast<float>(battle.GetWeiLi()));
}

int CacheDataClass::GetCrits(int baseValue) { return baseValue + Weapon().GetCrits(); }

float CacheDataClass::GetCriticalHit() { return 1 + Weapon().GetCriticalHit(); }

float CacheDataClass::CalculationTalentValue(Row<WeaponPropertyDefine> weaponPropertyData,
                                             int level) {
  if (!weaponPropertyData) return 0;
  const WeaponPropertyDefine& property = *weaponPropertyData;
  if (property.ratioType == kAdds) {
    // Base 10 with an increase of 5 gives 25 at level 3. The 64-bit level keeps the product from
    // overflowing an int.
    return static_cast<float>(property.baseValue + int64_t{level} * property.increaseParam);
  }
  if (property.ratioType != kCompounds) return 0;

  // One rounded multiplication a level: a power function would give slightly different figures.
  const float growth = static_cast<float>(property.increaseParam) / 100.0f + 1;
  float value = static_cast<float>(property.baseValue);
  // Base 100 with an increase of 10 gives about 121 at level 2. At level 0 or below the loop
  // doesn't run and the base value is returned.
  for (int step = std::min(level, kMostCompoundedLevels); step > 0; --step) value *= growth;
  return value;
}

}  // namespace pellam
