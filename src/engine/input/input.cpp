#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/strings.h"

#include "engine/core/frame.h"

namespace engine {
namespace {

struct TouchEvent {
  TouchPhase phase;
  int finger;
  Vec2 position;
};

struct KeyEvent {
  int key;
  bool down;
};

// Index kKeyCount is the second mouse button.
using KeyStates = std::array<bool, kKeyCount + 1>;
constexpr int kSecondary = kKeyCount;

constexpr std::array<std::string_view, kKeyCount> kKeyNames{"Q", "Escape", "W",    "S",    "A",
                                                            "D", "Up",     "Down", "Left", "Right"};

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
  std::deque<KeyEvent> keysQueued;
  KeyStates keys{};
  KeyStates keysBefore{};
  std::optional<Vec2> secondaryAt;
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

// Each key changes at most once a frame, so that a quick press is seen at all.
void TakeKeys() {
  state.keysBefore = state.keys;
  KeyStates changed{};
  std::deque<KeyEvent> later;
  for (const KeyEvent& event : state.keysQueued) {
    const auto index = static_cast<size_t>(event.key);
    if (changed[index]) {
      later.push_back(event);
    } else if (state.keys[index] != event.down) {
      state.keys[index] = event.down;
      changed[index] = true;
    }
  }
  state.keysQueued = std::move(later);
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
  TakeKeys();
  if (Input::secondaryPressed() && state.secondaryAt) state.pointer = *state.secondaryAt;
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

std::optional<Key> KeyNamed(std::string_view name) {
  for (size_t index = 0; index < kKeyNames.size(); ++index) {
    if (EqualsIgnoreCase(kKeyNames[index], name)) return static_cast<Key>(index);
  }
  return std::nullopt;
}

bool Input::keyHeld(Key key) { return state.keys[static_cast<size_t>(key)]; }

bool Input::keyPressed(Key key) {
  const auto index = static_cast<size_t>(key);
  return state.keys[index] && !state.keysBefore[index];
}

bool Input::keyReleased(Key key) {
  const auto index = static_cast<size_t>(key);
  return !state.keys[index] && state.keysBefore[index];
}

bool Input::secondaryPressed() { return state.keys[kSecondary] && !state.keysBefore[kSecondary]; }

bool Input::secondaryReleased() { return !state.keys[kSecondary] && state.keysBefore[kSecondary]; }

void Input::SetKey(Key key, bool down) {
  state.keysQueued.push_back({static_cast<int>(key), down});
}

void Input::PressSecondary(Vec2 position) {
  state.secondaryAt = position;
  state.keysQueued.push_back({kSecondary, true});
}

void Input::ReleaseSecondary() { state.keysQueued.push_back({kSecondary, false}); }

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
