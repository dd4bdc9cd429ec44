#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  // In screen pixels from the bottom left; `delta` is the way since the last frame.
  Vec2 position;
  Vec2 delta;

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// A turn of the mouse wheel, in screen pixels: up and right are positive.
struct WheelTurn {
  Vec2 position;
  Vec2 amount;
};

// The keys that developer tools read. The game itself knows only the back key.
enum class Key { Q, Escape, W, S, A, D, Up, Down, Left, Right };
inline constexpr int kKeyCount = 10;

// Its name as the driver writes it ("Q", "Escape", "W", "Up"), ignoring case.
std::optional<Key> KeyNamed(std::string_view name);

// The fingers and the back key, as they are in this frame. The mouse is a finger too. A touch is
// seen to begin in one frame and to end in a later one, however short it was.
class Input {
 public:
  // Oldest first. A lifted one is still listed in the frame of its lifting.
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  // Where the oldest touch is, or where the last one was.
  static Vec2 pointerPosition();
  // Whether the oldest touch began, goes on, or ended in this frame.
  static bool pointerPressed();
  static bool pointerHeld();
  static bool pointerReleased();
  static bool backPressed();
  // What was typed since the last frame, in UTF-8; "\b" stands for backspace and "\n" for enter.
  static const std::string& typedText();
  // How far the wheel turned since the last frame, and where the pointer stood.
  static const WheelTurn& wheel();
  // Whether a key is down in this frame, went down in it, or came up in it.
  static bool keyHeld(Key key);
  static bool keyPressed(Key key);
  static bool keyReleased(Key key);
  // The second mouse button, which is no finger: it went down or came up in this frame. Where it
  // went down is the pointer's position.
  static bool secondaryPressed();
  static bool secondaryReleased();

  // For the window and the script driver. These take effect from the next frame on.
  static void Press(Vec2 position, int finger = 0);
  static void Move(Vec2 position, int finger = 0);
  static void Release(int finger = 0);
  static void CancelTouches();
  static void PressBack();
  static void Type(std::string_view text);
  static void Turn(Vec2 position, Vec2 amount);
  // A key or the second button that goes down and comes up again in one frame is seen down in
  // that frame and up in the next.
  static void SetKey(Key key, bool down);
  static void PressSecondary(Vec2 position);
  static void ReleaseSecondary();
};

}  // namespace engine
