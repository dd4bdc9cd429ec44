#pragma once

// Which mode the battle in play belongs to, under the names that the modes give it (the flags
// themselves live with the battle's state), and the end of a mode's battle.

#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/ranking/ranking_manager.h"

// The battle in play is over, whichever way it ends. It is then no longer a ranking or a dungeon
// battle; the lobby is told which of them it was, so that it comes back to its leaderboard or to
// the dungeon map.
void EndModeBattle();
