/*
 * Keeps one flag that the first caller takes and a reset frees.
 */
#include "game/app/util/prvent_multiple_call.h"

#include "engine/prelude.h"

namespace PrventMultipleCall {

namespace {
bool taken = false;
}

REGISTER_FRAME_STEP(Phase::Reset, 0, reset);

// Sets the flag and answers its previous value in one step.
bool entry() { return std::exchange(taken, true); }

void reset() { taken = false; }

}  // namespace PrventMultipleCall
