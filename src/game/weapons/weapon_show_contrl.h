#pragma once

#include <array>
#include <span>

#include "game/app/global.h"

// The order in which the weapon screens list each kind of weapon. A weapon that is in no list is
// never offered for sale.
struct WeaponShowContrl {
  static constexpr std::array rifleShowOrder = {1,  11, 14, 7,  31, 16, 17,
                                                22, 32, 21, 33, 34, 30, 39};
  static constexpr std::array ShotGunShowOrder = {23, 27, 2, 28, 37, 25, 24, 36, 38, 29, 26};

  // The list of a tab; empty for a kind that has no tab.
  static std::span<const int> ShowOrder(Global::WeaponType type) {
    switch (type) {
      case Global::WeaponType::Riflt:
        return rifleShowOrder;
      case Global::WeaponType::Shotgun:
        return ShotGunShowOrder;
      default:
        return {};
    }
  }
};
