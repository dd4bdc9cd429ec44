#pragma once

#include "game/services/pyx_ext.h"

// Reports a step of the level in play, but only while a new player meets the first three levels.
void LogFirstLevelsStep(pellam::PyxExt::LevelUIStep step);
