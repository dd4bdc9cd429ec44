#include "game/app/kit/shade.h"

REGISTER_COMPONENT(Shade);
