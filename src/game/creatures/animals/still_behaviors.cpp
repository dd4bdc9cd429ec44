/*
 * Registers the component types whose code stands wholly in the header.
 */
#include "game/creatures/animals/still_behaviors.h"

REGISTER_COMPONENT(TreeBehavior);
REGISTER_COMPONENT(MaBehavior);
REGISTER_COMPONENT(LandingSpotBehavior);
