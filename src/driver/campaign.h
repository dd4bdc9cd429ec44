#pragma once

namespace driver {

// Taps through whatever follows a battle until the lobby's map lies open.
void ReturnToMap();

}  // namespace driver
