#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"

// Moves that the battle's widgets share. They work in the canvas's own space, so they hold while
// its camera turns.

// Puts an object of a canvas over a point of the world, as the battle's main camera sees it.
void PlaceOverWorld(const Ref<SceneObject>& item, Vec3 point);
void PlaceOnScreen(const Ref<SceneObject>& item, Vec2 screenPoint);
Vec2 ScreenPointOf(const Ref<SceneObject>& item);
// Keeps the item over the point for a while.
Task HoldOverWorld(Ref<SceneObject> item, Vec3 point, float seconds);

Tween FlyOnto(const Ref<SceneObject>& item, const Ref<SceneObject>& place, float seconds);
Tween FlyToScreen(const Ref<SceneObject>& item, Vec2 screenPoint, float seconds);
// Grows a little beyond the full size, and settles on it.
Sequence Swell(const Ref<SceneObject>& item);
