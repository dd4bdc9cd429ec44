#pragma once

#include <string_view>

#include "engine/prelude.h"

// One finger on the screen. Each call runs the frames that the game needs to notice it.
namespace driver {

void FingerDown(Vec2 position);
void FingerMove(Vec2 position);
void FingerUp();
void TapAt(Vec2 position);
void Drag(Vec2 from, Vec2 to, float seconds);
void PressBack();

// Whether a touch on the object's centre would reach it.
bool CanTap(const Ref<SceneObject>& object);
// The newest object of that name that can be tapped; empty when there is none.
Ref<SceneObject> FindTappable(std::string_view name);
// Waits a moment for a panel that is still popping in, then fails if something is in the way.
void Tap(std::string_view name);

}  // namespace driver
