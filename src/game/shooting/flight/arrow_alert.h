#pragma once

#include "engine/messaging/event_bus.h"

// A landed arrow startles the animals; the shooter passes it on. The arrow raises it without
// knowing the shooter.
inline constexpr EventName<> kAlertBatch{"AlertBatch"};
