#include "game/app/kit/shade.h"

REGISTER_COMPONENT(Shade);

// Each shade counts once, however its hooks come.
void Shade::Count(bool on) {
  if (on == counted) return;
  counted = on;
  shown += on ? 1 : -1;
}
