#pragma once

// Which mode the battle in play belongs to, for the pieces that play differently in it.

#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/ranking/ranking_manager.h"
