#pragma once

#include "game/app/global.h"

// The battle's panels of the panel kit, opened together with the blackboard's start of a battle.
namespace BattlePanels {

// The battle panel and the targets' overlay, in a level of limited bullets; nothing in any other.
void Open(Global::Enum_ConstraintType constraintType);
// The same for the level in play, as its rows tell: the overlay only for a shotgun level of
// several rounds, which starts at the first wave.
void OpenForLevel();

}  // namespace BattlePanels
