#pragma once

#include "engine/messaging/event_bus.h"
#include "engine/prelude.h"

// What the shooter and its arrows both know, so that an arrow needs nothing of the shooter.
namespace ArrowPose {

// The Euler rotation of an arrow resting in the bow.
inline constexpr Vec3 DISPLAY_ROT{0, 0, 0};

}  // namespace ArrowPose

// A landed arrow startles the animals; the shooter passes it on.
inline constexpr EventName<> kAlertBatch{"AlertBatch"};
