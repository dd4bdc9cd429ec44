#pragma once

#include "engine/prelude.h"

// Questions about this frame's touches. Positions are screen pixels, or fractions of the screen.
namespace Orv::Util::InputHelper {

int touchCount();
// A finger is down; one came down in this frame; one was lifted in this frame.
bool IsPress();
bool IsPressed();
bool IsUped();
bool IsPressedBackButton();

// Of the first touch; zero when there is none.
Vec3 TouchPos();
Vec3 TouchPos01();
Vec3 MousePos();
Vec3 MousePos01();
std::vector<Vec3> TouchPosArray();

float TouchDeltaTime();
// Scales a touch's movement to the length of a frame.
float TouchDeltaRev();

}  // namespace Orv::Util::InputHelper
