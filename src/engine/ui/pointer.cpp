/*
 * Turns touches and wheel turns into handler calls, and answers questions about what the screen
 * shows. A new touch is raycast through the canvases, and the nearest objects with press and drag
 * handlers, from the hit one upwards, are kept in the shared gesture; later touches of that finger
 * move it on until it lifts. The queries keep no state of their own: each walks the canvas stack
 * again with WalkCanvas, and the gesture code uses two of them, Raycast to begin a press and
 * ReceiverAt to decide on a click.
 */
#include "engine/ui/pointer.h"

#include <optional>
#include <span>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_shape.h"

namespace engine {
namespace {

// A finger that moves less than this is still pressing.
constexpr float kDragThreshold = 10;

// Handlers are plain interfaces, so whether one is enabled is asked of the component that owns it.
template <class Handler>
std::vector<Ref<Handler>> EnabledOn(const SceneObject& object) {
  std::vector<Ref<Handler>> found = object.Components<Handler>();
  std::erase_if(found, [](const Ref<Handler>& each) {
    return !static_cast<Component*>(each.owner())->activeAndEnabled();
  });
  return found;
}

// An object whose handlers are all disabled is passed over, so its press goes on to an ancestor.
// Empty when the search runs past the root.
template <class Handler>
Ref<SceneObject> NearestWith(const Ref<SceneObject>& object) {
  if (!object) return {};
  return EnabledOn<Handler>(*object).empty() ? NearestWith<Handler>(object->parent()) : object;
}

// Does nothing for an empty object, so callers pass what NearestWith found unchecked. The list is
// gathered before the first call, and a handler may destroy one that comes later, hence the test
// of each Ref.
template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  if (!object) return;
  for (const Ref<Handler>& handler : EnabledOn<Handler>(*object)) {
    if (handler) Guarded(handler.owner(), [&] { (handler.get()->*method)(event); });
  }
}

// A graphic that is a raycast target stops touches even with no handler on it, which is how a
// plain panel shields what lies beneath.
bool StopsTouches(const SceneObject& object) {
  return std::ranges::any_of(object.componentList(), [](const Ref<Component>& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return component->enabled() &&
           ((graphic && graphic->raycastTarget) || component.As<PointerHandler>() ||
            component.As<DragHandler>() || component.As<WheelHandler>());
  });
}

// The one finger that the interface follows; others are ignored while it is down.
struct Gesture {
  int finger = 0;
  PointerEvent event;
  // Looked up separately, so they can differ: a button in a draggable list is pressed while the
  // list is what would be dragged. Either can be empty.
  Ref<SceneObject> pressed;
  Ref<SceneObject> dragged;
  bool dragging = false;
};

// Empty while no finger is followed. Follow and End read it unchecked, so DispatchTouches calls
// them only when it is set.
std::optional<Gesture> gesture;

// A touch that lands on nothing starts no gesture, and sliding onto a control later does not start
// one either, as only the Began phase leads here.
void Begin(const Touch& touch) {
  const std::vector<Ref<SceneObject>> hits = Ui::Raycast(touch.position);
  if (hits.empty()) return;
  gesture = {touch.finger,
             {touch.position, {}, touch.position, hits[0]},
             NearestWith<PointerHandler>(hits[0]),
             NearestWith<DragHandler>(hits[0])};
  Tell(gesture->pressed, &PointerHandler::OnPointerDown, gesture->event);
}

void Follow(const Touch& touch) {
  PointerEvent& event = gesture->event;
  event.position = touch.position;
  event.delta = touch.delta;
  // Measured from where the finger went down, not from the last frame: a press at (100, 100)
  // becomes a drag at (106, 108), exactly 10 away.
  if (!gesture->dragging && gesture->dragged &&
      Distance(event.position, event.pressPosition) >= kDragThreshold) {
    gesture->dragging = true;
    // Dragging another object takes the press back: the pressed one gets its OnPointerUp now, and
    // emptying the field keeps End from sending a second one or a click. An object that is both
    // pressed and dragged stays pressed and can still be clicked.
    if (gesture->pressed != gesture->dragged) {
      Tell(std::exchange(gesture->pressed, {}), &PointerHandler::OnPointerUp, event);
    }
    Tell(gesture->dragged, &DragHandler::OnBeginDrag, event);
  }
  if (gesture->dragging && event.delta.sqrLength() > 0) {
    Tell(gesture->dragged, &DragHandler::OnDrag, event);
  }
}

// The gesture is cleared before any handler runs, and the calls work from the copy. The order is
// up, click, end of drag. A touch that lifts in any phase but Ended gives no click.
void End(bool mayClick) {
  const Gesture ended = *std::exchange(gesture, std::nullopt);
  Tell(ended.pressed, &PointerHandler::OnPointerUp, ended.event);
  // Asked after OnPointerUp, so a change made there, such as covering the object, already counts.
  if (mayClick && ended.pressed && Ui::ReceiverAt(ended.event.position) == ended.pressed) {
    Tell(ended.pressed, &PointerHandler::OnPointerClick, ended.event);
  }
  if (ended.dragging) Tell(ended.dragged, &DragHandler::OnEndDrag, ended.event);
}

void DispatchTouches() {
  for (const Touch& touch : Input::touches()) {
    if (!gesture && touch.phase == TouchPhase::Began) Begin(touch);
    if (!gesture || gesture->finger != touch.finger) continue;
    // Runs before End, so the last movement reaches the handlers ahead of the release.
    Follow(touch);
    if (touch.lifted()) End(touch.phase == TouchPhase::Ended);
  }
}

// The wheel goes to what lies under the pointer, finger or none.
void DispatchWheel() {
  const WheelTurn& wheel = Input::wheel();
  if (wheel.amount.sqrLength() == 0) return;
  const std::vector<Ref<SceneObject>> hits = Ui::Raycast(wheel.position);
  if (hits.empty()) return;
  Tell(NearestWith<WheelHandler>(hits[0]), &WheelHandler::OnWheel,
       {wheel.position, wheel.amount, wheel.position, hits[0]});
}

// The handlers are not told: neither OnPointerUp nor OnEndDrag follows a reset.
void ForgetGesture() { gesture.reset(); }

}  // namespace

REGISTER_COMPONENT(EventTrigger);
REGISTER_FRAME_STEP(Phase::Input, 10, DispatchTouches);
REGISTER_FRAME_STEP(Phase::Input, 11, DispatchWheel);
REGISTER_FRAME_STEP(Phase::Reset, 0, ForgetGesture);

namespace {

// Calls `hit` for each object in the canvas that takes a touch at that point, in drawing order.
template <class Hit>
void RaycastIn(const Canvas& canvas, Vec2 screen, Hit&& hit) {
  WalkCanvas(canvas, [&](SceneObject& object, const CanvasState& state) {
    if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(screen))) return false;
    // While Frame::standstill() gives an object, only what is under it can be hit.
    if (StopsTouches(object) && Ui::Contains(&object, screen) &&
        (!Frame::standstill() || object.IsUnder(Frame::standstill()))) {
      hit(object);
    }
    return true;
  });
}

}  // namespace

std::vector<Ref<SceneObject>> Ui::Raycast(Vec2 screen) {
  std::vector<Ref<SceneObject>> hits;
  for (const Ref<Canvas>& canvas : Canvas::Stack()) {
    // Objects come in drawing order, so adding each at the front turns the list around: A, B, C
    // drawn in turn gives C, B, A.
    RaycastIn(*canvas, screen, [&](SceneObject& object) { hits.emplace(hits.begin(), &object); });
  }
  return hits;
}

// The topmost canvas that takes the touch holds the answer, so those under it are not walked, as
// a screen that asks every frame what lies at a point would have them walked under a menu.
Ref<SceneObject> Ui::ReceiverAt(Vec2 screen) {
  const std::vector<Ref<Canvas>> canvases = Canvas::Stack();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Ref<SceneObject> top;
    // Each hit replaces the one before, which leaves the object drawn last.
    RaycastIn(**canvas, screen, [&](SceneObject& object) { top = &object; });
    if (!top) continue;
    const Ref<SceneObject> handler = NearestWith<PointerHandler>(top);
    return handler ? handler : top;
  }
  return {};
}

Vec2 Ui::ScreenCentre(const Ref<SceneObject>& object) {
  const Vec3 centre = object->PointToWorld(Vec3(object->rect().center(), 0));
  const Ref<Canvas> canvas = Canvas::Of(object);
  return canvas ? canvas->ToScreen(centre) : centre.xy();
}

// Gives zero both without a canvas and when the canvas finds no local point; Contains tells those
// cases from a real zero.
Vec2 Ui::ScreenToLocal(const Ref<SceneObject>& object, Vec2 screen) {
  const Ref<Canvas> canvas = Canvas::Of(object);
  return canvas ? canvas->ToLocal(*object, screen).value_or(Vec2()) : Vec2();
}

// A TouchShape can only narrow the rectangle, as it is asked after the point has passed that test.
bool Ui::Contains(const Ref<SceneObject>& object, Vec2 screen) {
  const Ref<Canvas> canvas = Canvas::Of(object);
  const std::optional<Vec2> local = canvas ? canvas->ToLocal(*object, screen) : std::nullopt;
  if (!local || !object->rect().Contains(*local)) return false;
  const Ref<TouchShape> shape = object->GetComponent<TouchShape>();
  return !shape || shape->IsRaycastLocationValid(*local);
}

std::vector<std::string> Ui::VisibleTexts() {
  std::vector<std::string> texts;
  for (const auto& [text, size] : VisibleTextSizes()) texts.push_back(text);
  return texts;
}

std::vector<std::pair<std::string, float>> Ui::VisibleTextSizes() {
  std::vector<std::pair<std::string, float>> texts;
  for (const Ref<Canvas>& canvas : Canvas::Stack()) {
    WalkCanvas(*canvas, [&](SceneObject& object, const CanvasState& state) {
      const Ref<Text> label = object.GetComponent<Text>();
      if (!label || !label->enabled() || label->text().empty() ||
          label->alpha() * state.tint.a <= 0 || object.worldScale().x == 0) {
        return true;
      }
      const Rect onScreen = canvas->ScreenRectOf(object);
      if (onScreen.Expanded(1).Overlaps(state.clip.value_or(Screen::safeArea()))) {
        // A rectangle 50 high that covers 100 pixels doubles its letters, 24 to 48. One without
        // height reports size 0 instead of dividing by zero.
        const float scale = object.rect().height > 0 ? onScreen.height / object.rect().height : 0;
        texts.emplace_back(ShapedText::WithoutMarkup(label->text()), label->fittedSize() * scale);
      }
      return true;
    });
  }
  return texts;
}

namespace {

// What those canvases draw that shows within the area.
std::vector<Ref<SceneObject>> DrawnWithin(std::span<const Ref<Canvas>> canvases, const Rect& area) {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<Canvas>& each : canvases) {
    const Canvas& canvas = *each;
    WalkCanvas(canvas, [&](SceneObject& object, const CanvasState& state) {
      const Ref<Graphic> graphic = object.GetComponent<Graphic>();
      if (graphic && graphic->enabled() && graphic->color().a * state.tint.a > 0 &&
          object.worldScale().x != 0 &&
          canvas.ScreenRectOf(object).Overlaps(state.clip.value_or(Screen::safeArea())) &&
          canvas.ScreenRectOf(object).Overlaps(area)) {
        found.emplace_back(&object);
      }
      return true;
    });
  }
  return found;
}

}  // namespace

// Starts after the object's own canvas, so what that canvas itself draws over the object is not
// reported. A canvas that is not in the stack gives an empty list.
std::vector<Ref<SceneObject>> Ui::DrawnOver(const Ref<SceneObject>& object) {
  const Ref<Canvas> own = Canvas::Of(object);
  if (!own) return {};
  const std::vector<Ref<Canvas>> stack = Canvas::Stack();
  const auto at = std::ranges::find(stack, own);
  const std::span<const Ref<Canvas>> above(at == stack.end() ? at : std::next(at), stack.end());
  // Shrunk by a pixel, so that neighbours which merely share an edge do not count.
  return DrawnWithin(above, own->ScreenRectOf(*object).Expanded(-1));
}

// Stops short of the canvas itself. If it is not in the stack, the search ends at the stack's end
// and every canvas counts as below.
std::vector<Ref<SceneObject>> Ui::DrawnUnder(const Ref<Canvas>& canvas, const Rect& area) {
  const std::vector<Ref<Canvas>> stack = Canvas::Stack();
  const auto at = std::ranges::find(stack, canvas);
  return DrawnWithin(std::span<const Ref<Canvas>>(stack.begin(), at), area.Expanded(-1));
}

std::vector<Ref<SceneObject>> Ui::ReachableControls() {
  std::vector<Ref<SceneObject>> controls;
  for (const Ref<Canvas>& canvas : Canvas::Stack()) {
    WalkCanvas(*canvas, [&](SceneObject& object, const CanvasState& state) {
      const Ref<Control> control = object.GetComponent<Control>();
      if (!control || !control->accepts()) return true;
      const Vec2 centre = ScreenCentre(&object);
      // A control is left out when something covers its centre, and also when a child there has a
      // press handler of its own, since ReceiverAt then names the child.
      if (Screen::safeArea().Contains(centre) && ReceiverAt(centre) == &object) {
        controls.emplace_back(&object);
      }
      return true;
    });
  }
  return controls;
}

}  // namespace engine
