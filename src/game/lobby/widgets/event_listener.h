#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer.h"

// Passes the presses and drags of its object on to callbacks, together with the object. A finger
// enters and selects as it goes down, and exits as it is lifted.
class EventListener : public Component, public PointerHandler, public DragHandler {
 public:
  using ClickDelegate = Action<Ref<SceneObject>, PointerEvent>;

  static Ref<EventListener> Get(const Ref<SceneObject>& target) {
    return target->GetOrAddComponent<EventListener>();
  }

  ClickDelegate onClick, onUp, onDown, onEnter, onExit, onSelect;
  ClickDelegate onDrag, onDragBegin, onDragEnd;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override { onClick(object(), event); }
  void OnBeginDrag(const PointerEvent& event) override { onDragBegin(object(), event); }
  void OnDrag(const PointerEvent& event) override { onDrag(object(), event); }
  void OnEndDrag(const PointerEvent& event) override { onDragEnd(object(), event); }
};
