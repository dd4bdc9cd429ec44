/*
 * Keeps one signed speed, tempSpeed, that input changes by fixed amounts a step and Turn applies
 * about the vertical axis. FixedUpdate reads the first touch and Rigid the pointer, and both
 * choose between Push, Brake and Drift.
 */
#include "game/lobby/widgets/touch_help.h"

#include "engine/input/input.h"

namespace {

constexpr float kPushPerStep = 10;

}  // namespace

REGISTER_COMPONENT(TouchHelp);

void TouchHelp::Describe(Type<TouchHelp>& type) {
  type.Field("maxSpeed", &TouchHelp::maxSpeed)
      .Field("autoroatationSpeed", &TouchHelp::autoroatationSpeed)
      .Field("canRotate", &TouchHelp::canRotate);
}

void TouchHelp::FixedUpdate() {
  if (!canRotate) return;
  if (Input::touches().empty()) {
    Drift();
  } else if (const Touch& touch = Input::touches().front(); touch.phase == TouchPhase::Moved) {
    Push(touch.delta.x);
  } else if (touch.phase == TouchPhase::Stationary) {
    Brake();
  } else {
    return;
  }
  Turn();
}

void TouchHelp::Rigid() {
  const float dx =
      Input::pointerPosition().x - std::exchange(lastPosition, Input::pointerPosition()).x;
  if (!Input::pointerHeld() && !Input::pointerPressed()) {
    Drift();
  } else if (dx == 0) {
    Brake();
  } else {
    Push(dx);
  }
  Turn();
}

void TouchHelp::Push(float dx) {
  if (dx == 0) return;
  const float way = dx > 0 ? 1 : -1;
  touchDiversion = -way;
  // May pass the limit for one step: 128 becomes 138, and the next push sets 130.
  tempSpeed = tempSpeed * way < maxSpeed ? tempSpeed + way * kPushPerStep : way * maxSpeed;
}

void TouchHelp::Brake() { tempSpeed += tempSpeed < 0 ? 1 : -1; }

void TouchHelp::Drift() {
  // After a drag to the right the goal is +8, so the speed ends up swinging between 7 and 8.
  // Before the first drag Start's speed stays.
  if (touchDiversion != 0) tempSpeed += tempSpeed < -touchDiversion * autoroatationSpeed ? 1 : -1;
}

void TouchHelp::Turn() {
  object()->RotateAround(object()->position(), {0, 1, 0}, -tempSpeed * Time::delta());
}
