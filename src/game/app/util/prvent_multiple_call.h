#pragma once

// Guards against starting two battles at once: taken by every button that starts one, and freed
// when the battle begins to load.
namespace PrventMultipleCall {

// True when the guard was already taken, and the caller must stop.
bool entry();
void reset();

}  // namespace PrventMultipleCall
