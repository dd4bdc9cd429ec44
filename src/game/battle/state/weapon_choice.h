#pragma once

#include <vector>

#include "game/app/global.h"

// The weapons that the player may switch to in the battle in play, and the type of the one in
// hand. The battle's weapon button fills them; `WeaponSystermEnter` gives them its own names.
struct WeaponChoice {
  // Every player has these two from the start.
  static constexpr int defaultRifltId = 1;
  static constexpr int defaultShotGunId = 23;

  static inline std::vector<int> owendWeaponList;
  static inline Global::WeaponType weapon_Type = Global::WeaponType::Riflt;
};
