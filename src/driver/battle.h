#pragma once

#include "engine/prelude.h"

namespace driver {

// A battle has begun, and its end has not been decided.
bool BattleRuns();
// A new touch would start aiming.
bool CanShoot();
// The lobby is on the screen, with nothing loading.
bool InLobby();

// Runs until the player can shoot or the battle is over.
void AwaitTurn();

// From the lobby, past the entry panel.
void LoadLevel(int level);

}  // namespace driver
