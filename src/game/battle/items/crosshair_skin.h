#pragma once

#include "engine/prelude.h"
#include "engine/ui/sprite.h"

class Shooter;

// How a reward of wider spread shows on the shooter's crosshair.

// The middle of the screen while there is no crosshair.
Vec2 CrosshairScreenPoint(const Shooter& shooter);
// Without a `point`, only the ring changes.
void SkinCrosshair(const Shooter& shooter, const Asset<Sprite>& ring, const Asset<Sprite>& point);
