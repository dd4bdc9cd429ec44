/*
 * Runs the count-downs of the lobby's offers, looks up scheduled reward weapons and gives the
 * lasting lobby state its starting values.
 */
#include "game/lobby/lobby_state.h"

#include <algorithm>

#include "game/lobby/ui_manager.h"

void OfferCountDown::Tick(float seconds) {
  if (!running) return;
  timeLeft -= seconds;
  RunGuarded(report, timeLeft);
  if (timeLeft > 0) return;
  // Winding back drops the overshoot: a 10-second offer that ended at -0.02 restarts from 10.
  running = false;
  timeLeft = length;
}

bool DrawRules::IsScheduled(int weaponId) const {
  return std::ranges::find(rewardWeaponList, weaponId) != rewardWeaponList.end();
}

LobbyState::LobbyState()
    : offers{.shop = OfferCountDown(UIManager::mFT),
             .advancedWeapon = OfferCountDown(UIManager::AdRewardCountDown)},
      navigation(UIManager::kNoTab) {}
