#pragma once

#include "engine/prelude.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/modes/dungeon/dungon_bullets_panel.h"
#include "game/modes/dungeon/dungon_settle_panel.h"
#include "game/modes/mode_flags.h"
#include "game/modes/ranking/ranking_settle_panel.h"

// What a battle needs of the modes that it can be played in. A mode's screens derive from these.

class PlayerInfo;
