/*
 * Fans one press out to enter, down and select, and one release to up, then exit.
 */
#include "game/lobby/widgets/event_listener.h"

REGISTER_COMPONENT(EventListener);

void EventListener::OnPointerDown(const PointerEvent& event) {
  onEnter(object(), event);
  onDown(object(), event);
  onSelect(object(), event);
}

void EventListener::OnPointerUp(const PointerEvent& event) {
  onUp(object(), event);
  onExit(object(), event);
}
