#pragma once

#include "game/battle/port/reticle.h"

// The five things that must be ready before the shooter takes a touch, as flags.
enum class Shoot_Res_Status {
  None = 0,
  Arm_Loaded = 1,
  Bow_Loaded = 2,
  Crosshair_Loaded = 4,
  Arrow_Loaded = 8,
  AttendAnim = 16,
  All_Done = 31,
};

namespace Shoot_ResCls {

constexpr bool check(Shoot_Res_Status flags, Shoot_Res_Status totest) {
  return (static_cast<int>(flags) & static_cast<int>(totest)) == static_cast<int>(totest);
}
constexpr Shoot_Res_Status set(Shoot_Res_Status flags, Shoot_Res_Status bits) {
  return static_cast<Shoot_Res_Status>(static_cast<int>(flags) | static_cast<int>(bits));
}
constexpr Shoot_Res_Status clear(Shoot_Res_Status flags, Shoot_Res_Status bits) {
  return static_cast<Shoot_Res_Status>(static_cast<int>(flags) & ~static_cast<int>(bits));
}

}  // namespace Shoot_ResCls
