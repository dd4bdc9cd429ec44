/*
 * Holds the registered callbacks in one list and empties it at reset; each is popped before it
 * runs, so it may register another.
 */
#include "game/app/singleton.h"

namespace {

std::vector<void (*)()>& Forgetters() {
  static std::vector<void (*)()> forgetters;
  return forgetters;
}

void ForgetSingletons() {
  while (!Forgetters().empty()) {
    const auto forget = Forgetters().back();
    Forgetters().pop_back();
    forget();
  }
}

}  // namespace

REGISTER_FRAME_STEP(Phase::Reset, 0, ForgetSingletons);

void ForgetAtReset(void (*forget)()) { Forgetters().push_back(forget); }
