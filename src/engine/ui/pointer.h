#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class Canvas;

struct PointerEvent {
  // In screen pixels.
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  // What the finger went down on.
  Ref<SceneObject> hit;
};

// For components that take presses. The object takes touches in its rectangle, and also gets those
// of descendants that have no handler of their own.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}
  // Pressed and released on the same object, with no drag of another one in between.
  virtual void OnPointerClick(const PointerEvent& event) {}

 protected:
  ~PointerHandler() = default;
};

// The same for drags.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}

 protected:
  ~DragHandler() = default;
};

// The same for the mouse wheel; the event's delta is how far it turned, in screen pixels.
class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) {}

 protected:
  ~WheelHandler() = default;
};

// Turns presses and drags into events.
class EventTrigger : public Component, public PointerHandler, public DragHandler {
 public:
  Event<PointerEvent> onPointerDown{this};
  Event<PointerEvent> onPointerUp{this};
  Event<PointerEvent> onPointerClick{this};
  Event<PointerEvent> onBeginDrag{this};
  Event<PointerEvent> onDrag{this};
  Event<PointerEvent> onEndDrag{this};

 private:
  void OnPointerDown(const PointerEvent& event) override { onPointerDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onPointerClick(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

// Questions about the interface on the screen. None of them needs drawing.
class Ui {
 public:
  // The objects that stop a touch at that point, the topmost first.
  static std::vector<Ref<SceneObject>> Raycast(Vec2 screen);
  static bool Covers(Vec2 screen) { return !Raycast(screen).empty(); }
  // The object whose handlers would get a press there; else the one that stops it, if any.
  static Ref<SceneObject> ReceiverAt(Vec2 screen);

  // Between the screen and an object on any kind of canvas.
  static Vec2 ScreenCentre(const Ref<SceneObject>& object);
  static Vec2 ScreenToLocal(const Ref<SceneObject>& object, Vec2 screen);
  static bool Contains(const Ref<SceneObject>& object, Vec2 screen);

  // Without markup, from the bottom to the top.
  static std::vector<std::string> VisibleTexts();
  // The same with the height of their letters on the screen, in screen pixels.
  static std::vector<std::pair<std::string, float>> VisibleTextSizes();
  // What the canvases above the object's own draw over its rectangle.
  static std::vector<Ref<SceneObject>> DrawnOver(const Ref<SceneObject>& object);
  // What the canvases below that one draw within an area of the screen.
  static std::vector<Ref<SceneObject>> DrawnUnder(const Ref<Canvas>& canvas, const Rect& area);
  // The interactable controls that a touch on their centre would reach.
  static std::vector<Ref<SceneObject>> ReachableControls();
};

}  // namespace engine
