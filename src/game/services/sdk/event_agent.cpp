/*
 * Clears the listeners of every SDK event in the Reset phase, so that none outlives a reset.
 */
#include "game/services/sdk/event_agent.h"

namespace ketrova {
namespace {

void DropSdkListeners() {
#define KETROVA_CLEAR_EVENT(name, trigger, Kind) EventAgent::name.Clear();
  KETROVA_CALLBACKS(KETROVA_CLEAR_EVENT)
#undef KETROVA_CLEAR_EVENT
}

}  // namespace

REGISTER_FRAME_STEP(Phase::Reset, 0, DropSdkListeners);

}  // namespace ketrova
