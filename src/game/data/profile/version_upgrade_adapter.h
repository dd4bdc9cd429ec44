#pragma once

#include <array>

namespace pellam {

// Brings an older save up to date. It runs at every start.
class VersionUpgradeAdapter {
 public:
  // Swaps the weapons that left the game for the one that replaced them.
  static void CheckWeapons();

 private:
  static constexpr std::array ver101046RemWeapons{3, 5, 9, 19};
  static constexpr int ver101046RepWeapon = 31;
};

}  // namespace pellam
