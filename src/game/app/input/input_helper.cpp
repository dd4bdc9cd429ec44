/*
 * Answers questions about the current touches straight from the engine's input, keeping no state
 * of its own.
 */
#include "game/app/input/input_helper.h"

#include "engine/input/input.h"

namespace Orv::Util::InputHelper {

namespace {

bool AnyTouchIn(TouchPhase phase) {
  return std::ranges::count(Input::touches(), phase, &Touch::phase) > 0;
}

Vec3 Flat(Vec2 position) { return {position.x, position.y, 0}; }

Vec3 Fraction(Vec3 position) {
  // Half of kWidth gives x = 0.5; z passes through undivided.
  return {position.x / Screen::kWidth, position.y / Screen::kHeight, position.z};
}

}  // namespace

int touchCount() { return Input::touchCount(); }
bool IsPress() { return touchCount() > 0; }
bool IsPressed() { return AnyTouchIn(TouchPhase::Began); }
bool IsUped() { return AnyTouchIn(TouchPhase::Ended); }
bool IsPressedBackButton() { return Contains(Input::typedText(), " "); }

// The zero answer is also a valid screen position, so ask IsPress first where the difference
// matters.
Vec3 TouchPos() { return IsPress() ? Flat(Input::touches().front().position) : Vec3(); }
Vec3 TouchPos01() { return Fraction(TouchPos()); }
Vec3 MousePos() { return Flat(Input::pointerPosition()); }
Vec3 MousePos01() { return Fraction(MousePos()); }

std::vector<Vec3> TouchPosArray() {
  std::vector<Vec3> positions;
  for (const Touch& touch : Input::touches()) positions.push_back(Flat(touch.position));
  return positions;
}

// The engine samples every touch once a frame.
float TouchDeltaTime() { return Time::realDelta(); }

// A delta of 0.01 over a real delta of 0.02 gives 0.5. Without a touch the factor is 1, which
// leaves a movement unchanged.
float TouchDeltaRev() { return IsPress() ? Time::delta() / TouchDeltaTime() : 1; }

}  // namespace Orv::Util::InputHelper
