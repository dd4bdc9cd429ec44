/*
 * Turns world and screen points into positions under an item's parent, and builds the shared moves
 * from them. A world point goes through the main camera to the screen, and from there through the
 * canvas into the parent's space.
 */
#include "game/battle/widgets/hud_motion.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kSwollen = 1.2f;
constexpr float kSwellSeconds = 0.3f;

// Callers run Place on the canvas first. A point that cannot be converted falls back to the
// parent's origin.
Vec3 InParentOf(const Ref<SceneObject>& item, Vec2 screenPoint) {
  return Vec3(Canvas::Of(item)->ToLocal(*item->parent(), screenPoint).value_or(Vec2()), 0);
}

}  // namespace

void PlaceOverWorld(const Ref<SceneObject>& item, Vec3 point) {
  if (const Ref<Camera> camera = Camera::main())
    PlaceOnScreen(item, camera->WorldToScreen(point).xy());
}

void PlaceOnScreen(const Ref<SceneObject>& item, Vec2 screenPoint) {
  Canvas::Of(item)->Place();
  item->SetLocalPosition(InParentOf(item, screenPoint));
}

Vec2 ScreenPointOf(const Ref<SceneObject>& item) {
  const Ref<Canvas> canvas = Canvas::Of(item);
  canvas->Place();
  return canvas->ToScreen(item->position());
}

// The item is taken by value because the task outlives the call, and a reference could dangle
// across the waits.
Task HoldOverWorld(Ref<SceneObject> item, Vec3 point, float seconds) {
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::delta()) {
    PlaceOverWorld(item, point);
    co_await NextFrame();
  }
}

// The target is worked out once, so the flight does not follow a place that moves later.
Tween FlyOnto(const Ref<SceneObject>& item, const Ref<SceneObject>& place, float seconds) {
  return FlyToScreen(item, ScreenPointOf(place), seconds);
}

Tween FlyToScreen(const Ref<SceneObject>& item, Vec2 screenPoint, float seconds) {
  Canvas::Of(item)->Place();
  return Tween::LocalMove(item, InParentOf(item, screenPoint), seconds);
}

Sequence Swell(const Ref<SceneObject>& item) {
  return Sequence()
      .Then(Tween::Scale(item, kSwollen, kSwellSeconds))
      .Then(Tween::Scale(item, 1, kSwellSeconds));
}
