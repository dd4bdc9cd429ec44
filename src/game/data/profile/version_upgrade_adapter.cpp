/*
 * Carries the use and ownership of removed weapons over to their replacement in the player's
 * profile.
 */
#include "game/data/profile/version_upgrade_adapter.h"

#include "game/data/profile/player.h"

namespace pellam {

void VersionUpgradeAdapter::CheckWeapons() {
  Player& player = Profile();
  for (const int removed : ver101046RemWeapons) {
    if (player.IsWeaponInUse(removed)) {
      player.SetWeaponOwn(ver101046RepWeapon);
      player.SetWeaponInUse(ver101046RepWeapon);
    }
    if (player.IsWeaponOwn(removed)) player.SetWeaponOwn(ver101046RepWeapon);
    // Comes last, because both checks above ask about the removed weapon's state.
    player.DeactivateWeapon(removed);
  }
}

}  // namespace pellam
