#pragma once

#include <vector>

#include "game/data/local/battle_parameters.h"

// `thresholds` are a challenge's rising scores for copper, silver, gold and perhaps the crown.

Orv::Data::ShootPhase GradeOf(int score, const std::vector<int>& thresholds);
// The score at which a level ends by itself.
int WinningScore(const std::vector<int>& thresholds);
// An unlimited grant leaves none to be paid for.
int BulletsLeftToPay(int granted, int used);
