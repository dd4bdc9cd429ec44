/*
 * Subtracts a gun's count in the profile from its stock: 3 leaves 7, 12 leaves 0.
 */
#include "game/battle/state/mode_flags.h"

#include <algorithm>

#include "game/data/profile/player.h"

int ModeFlags::DungonBulletsLeft(int weaponID) {
  return std::clamp(DungonBulletPerGun - Profile().GetDungonBullet(weaponID), 0,
                    DungonBulletPerGun);
}
