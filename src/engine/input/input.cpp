#include "engine/input/input.h"

#include <algorithm>
#include <deque>

#include "engine/core/frame.h"

namespace engine {
namespace {

struct TouchEvent {
  TouchPhase phase;
  int finger;
  Vec2 position;
};

struct InputState {
  std::deque<TouchEvent> queue;
  std::vector<Touch> touches;
  Vec2 pointer;
  bool back = false;
  bool backQueued = false;
  std::string typed;
  std::string typedQueued;
  WheelTurn wheel;
  WheelTurn wheelQueued;
};

InputState state;

// Answers false when the event has to wait for the next frame.
bool Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(state.touches, event.finger, &Touch::finger);
  if (touch == state.touches.end()) {
    if (event.phase == TouchPhase::Began) {
      state.touches.push_back({event.finger, TouchPhase::Began, event.position});
    }
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->lifted()) return false;
  if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved) {
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (touch->delta.sqrLength() > 0) touch->phase = TouchPhase::Moved;
  } else {
    touch->phase = event.phase;
  }
  return true;
}

void TakeInput() {
  std::erase_if(state.touches, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  while (!state.queue.empty() && Apply(state.queue.front())) state.queue.pop_front();
  if (!state.touches.empty()) state.pointer = state.touches.front().position;
  state.back = std::exchange(state.backQueued, false);
  state.typed = std::exchange(state.typedQueued, {});
  state.wheel = std::exchange(state.wheelQueued, {});
}

void ForgetInput() { state = {}; }

}  // namespace

REGISTER_FRAME_STEP(Phase::Input, 0, TakeInput);
REGISTER_FRAME_STEP(Phase::Reset, 0, ForgetInput);

const std::vector<Touch>& Input::touches() { return state.touches; }

Vec2 Input::pointerPosition() { return state.pointer; }

bool Input::pointerPressed() {
  return touchCount() > 0 && state.touches.front().phase == TouchPhase::Began;
}

bool Input::pointerHeld() { return touchCount() > 0 && !state.touches.front().lifted(); }

bool Input::pointerReleased() { return touchCount() > 0 && state.touches.front().lifted(); }

bool Input::backPressed() { return state.back; }

const std::string& Input::typedText() { return state.typed; }

const WheelTurn& Input::wheel() { return state.wheel; }

void Input::Press(Vec2 position, int finger) {
  state.queue.push_back({TouchPhase::Began, finger, position});
}

void Input::Move(Vec2 position, int finger) {
  state.queue.push_back({TouchPhase::Moved, finger, position});
}

void Input::Release(int finger) { state.queue.push_back({TouchPhase::Ended, finger}); }

void Input::CancelTouches() {
  state.queue.clear();
  for (const Touch& touch : state.touches) {
    state.queue.push_back({TouchPhase::Canceled, touch.finger});
  }
}

void Input::PressBack() { state.backQueued = true; }

void Input::Type(std::string_view text) { state.typedQueued += text; }

void Input::Turn(Vec2 position, Vec2 amount) {
  state.wheelQueued.position = position;
  state.wheelQueued.amount += amount;
}

}  // namespace engine
