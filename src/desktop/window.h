#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec.h"

struct SDL_Window;
union SDL_Event;

namespace desktop {

struct PixelSize {
  static constexpr int kLargestSide = 8192;
  static constexpr const char* kExpected = "expected WIDTHxHEIGHT, such as 640x1136";

  // From "WIDTHxHEIGHT"; none for anything else.
  static std::optional<PixelSize> Parse(std::string_view text);

  int width = 0;
  int height = 0;
};

struct WindowOptions {
  // None takes the game's own size, or less on a small display.
  std::optional<PixelSize> size;
  bool fullscreen = false;
  // A window that only shows a scripted run passes no input on, and never pauses.
  bool interactive = true;
};

// Tells the player something in a plain box of the desktop's own, for when the game cannot show its
// screens. Answers false where there is no display to show it on.
bool ShowPlainMessage(const std::string& title, const std::string& text);

// The game's window. It shows the portrait picture in its middle, and turns the mouse, touches and
// keys into what a phone would report.
class Window {
 public:
  // Throws std::runtime_error, with a message for the player.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Handles what has happened, after waiting a moment if the game is paused. False once the window
  // has been closed.
  bool PumpEvents();
  // Draws the game and shows it. `beforeShowing` may read the picture from the window's buffer
  // (Display::Capture), where it is until it is shown.
  void Draw(const std::function<void()>& beforeShowing = {});

 private:
  struct Closer {
    void operator()(SDL_Window* window) const;
    void operator()(void* context) const;
  };

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleInput(const SDL_Event& event);
  void ToggleFullscreen();
  // From fractions of the window, counted from its top left, to the game's screen.
  engine::Vec2 ToScreen(engine::Vec2 fraction) const;
  engine::Vec2 MouseToScreen(int x, int y) const;

  bool interactive_;
  bool closed_ = false;
  // Where the window stood while it fills the display by hand, for want of a window manager.
  struct Placement {
    int x, y, width, height;
  };
  std::optional<Placement> windowed_;
  std::unique_ptr<SDL_Window, Closer> window_;
  std::unique_ptr<void, Closer> context_;
};

}  // namespace desktop
