#pragma once

#include "game/data/local/battle_parameters.h"

int LevelInPlay();

// The coins that a level pays for a grade: each star adds its own, and a crown adds nothing more.
int LevelCoins(int level, Orv::Data::ShootPhase grade);

// Whether the entry draw has given the level a coin multiplier.
bool HasGoldBuff(int level);
// Uses that multiplier up and answers it; 1 if there is none.
int SpendGoldBuff(int level);
