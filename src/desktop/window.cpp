/*
 * Opens the SDL window with its OpenGL context, shows the game's frames in it and turns desktop
 * events into the game's input. PumpEvents empties SDL's queue through Handle, which sorts events
 * into closing, fullscreen, window changes and input. Losing the focus pauses the game, and while
 * it is paused input is dropped and PumpEvents waits instead of spinning. Mouse and touch
 * positions both pass through ToScreen, which allows for the picture filling just a part of the
 * window.
 */
#include "desktop/window.h"

#include <SDL.h>

#include <stdexcept>

#include "desktop/window_manager.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/display.h"
#include "engine/render/gl/context.h"
#include "engine/system/application.h"

namespace desktop {
namespace {

// FingerOf counts from the number after this one, so a touch cannot be taken for the mouse.
constexpr int kMouseFinger = 0;
// The way that one notch of the mouse wheel scrolls, in the game's pixels.
constexpr float kWheelNotch = 120;
constexpr int kPausedWaitMilliseconds = 200;
// Leaves room for the title bar.
constexpr float kMostOfDisplay = 0.92f;
constexpr PixelSize kSmallest{160, 284};

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(Format("{0} ({1})", what, SDL_GetError()));
}

void OpenVideo() {
  // Touches and the mouse are told apart here, so neither must stand in for the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Keeps SDL from asking an X11 compositor to step aside for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  // SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was asked for by hint is kept, even one that shows nothing. No window owns SDL
  // yet at this point, so it is shut down here by hand.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
}

PixelSize UsualSize() {
  float scale = 1;
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    scale = math::Min(1, usable.h * kMostOfDisplay / Screen::kHeight);
  }
  return {math::RoundToInt(Screen::kWidth * scale), math::RoundToInt(Screen::kHeight * scale)};
}

// A window no larger than the display, of the same shape as asked.
PixelSize WithinDisplay(PixelSize size) {
  SDL_Rect display;
  if (SDL_GetDisplayBounds(0, &display) != 0) return size;
  // The tighter side decides: 1000x2000 on a display of 1920x1080 gives min(1.92, 0.54) = 0.54,
  // and so 540x1080. A very thin shape could round to 0, which the lower bound of 1 prevents.
  const float scale = math::Min(1, math::Min(static_cast<float>(display.w) / size.width,
                                             static_cast<float>(display.h) / size.height));
  return {math::Max(math::RoundToInt(size.width * scale), 1),
          math::Max(math::RoundToInt(size.height * scale), 1)};
}

// The display's size in the drawable's pixels: the picture is never drawn larger.
Vec2 LargestPicture(SDL_Window* window) {
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return {};
  int pointsWide = 0;
  int pixelsWide = 0;
  SDL_GetWindowSize(window, &pointsWide, nullptr);
  SDL_GL_GetDrawableSize(window, &pixelsWide, nullptr);
  // Display bounds come in points. A window 500 points and 1000 pixels wide has a density of 2, so
  // a display of 1440x900 allows a picture of 2880x1800.
  const float density =
      pointsWide > 0 ? math::Max(1, static_cast<float>(pixelsWide) / pointsWide) : 1;
  return Vec2(display.w, display.h) * density;
}

PixelSize DrawableSize(SDL_Window* window) {
  PixelSize size;
  SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  return {math::Max(size.width, 1), math::Max(size.height, 1)};
}

// SDL's finger ids have 64 bits. The low 24 fit an int with room for the offset, giving 1 to
// 16777216.
int FingerOf(const SDL_TouchFingerEvent& touch) {
  return kMouseFinger + 1 + static_cast<int>(touch.fingerId & 0xFFFFFF);
}

bool IsEnter(const SDL_Keysym& key) { return key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER; }

bool MeansFullscreen(const SDL_Keysym& key) {
  return key.sym == SDLK_F11 || (IsEnter(key) && (key.mod & KMOD_ALT));
}

std::optional<Key> KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_q:
      return Key::Q;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_w:
      return Key::W;
    case SDLK_s:
      return Key::S;
    case SDLK_a:
      return Key::A;
    case SDLK_d:
      return Key::D;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    default:
      return std::nullopt;
  }
}

void PassKeyOn(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // Repeats are ignored, so holding Backspace erases one character.
  if (event.repeat) return;
  if (const std::optional<Key> held = KeyOf(key)) Input::SetKey(*held, event.type == SDL_KEYDOWN);
  if (event.type != SDL_KEYDOWN) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PressBack();
  // SDL sends no text event for Backspace or Enter, so both are typed from here; other characters
  // arrive through SDL_TEXTINPUT.
  if (key == SDLK_BACKSPACE) Input::Type("\b");
  if (IsEnter(event.keysym)) Input::Type("\n");
}

}  // namespace

bool ShowPlainMessage(const std::string& title, const std::string& text) {
  // SDL allows this call before SDL_Init and without a parent window, so it also works when no
  // Window could be opened.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const PixelSize size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
  // minmax returns references, which stay valid because `size` is a named local. Text that is no
  // number has become 0 and fails the lower bound. "640" alone would pass as 640x640, but has one
  // part instead of two.
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  if (sides.size() != 2 || shorter < 1 || longer > kLargestSide) return std::nullopt;
  return size;
}

// Shuts down SDL along with the window, so the context has to be gone by then. It is, because
// context_ is declared after window_ and members are destroyed in reverse order.
void Window::Closer::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
  SDL_Quit();
}

void Window::Closer::operator()(void* context) const { SDL_GL_DeleteContext(context); }

Window::Window(const WindowOptions& options) : interactive_(options.interactive) {
  gl::AwaitDriver();
  OpenVideo();
  // SDL heeds the attributes of a context when it creates the window, so the kind has to be
  // requested before that.
  gl::RequestContextKind();
  const PixelSize size = options.size ? WithinDisplay(*options.size) : UsualSize();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_.reset(SDL_CreateWindow("Marksfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.width, size.height, flags));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // Covers both failures, since context_ stays empty when there is no window.
  if (!context_) Fail("the game needs a window with OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(window_.get(), kSmallest.width, kSmallest.height);
  // As F11 does, so that the window can come back from it.
  if (options.fullscreen) ToggleFullscreen();
  // A late picture is shown at once where the driver can do that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  Display::UseCurrentContext();
  // The window is there: its first picture should follow soon.
  Display::Hurry();
}

// Runs before the members are destroyed, while the context still exists.
Window::~Window() { Display::Close(); }

bool Window::PumpEvents() {
  // With a null event SDL leaves what arrived in the queue, for the loop below to handle.
  if (interactive_ && Frame::paused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Asks for the pause again, because the events just handled may have changed it.
  Application::keepsScreenAwake() && !Frame::paused() ? SDL_DisableScreenSaver()
                                                      : SDL_EnableScreenSaver();
  return !closed_;
}

void Window::Draw(const std::function<void()>& beforeShowing) {
  const PixelSize size = DrawableSize(window_.get());
  Screen::SetPixels(size.width, size.height);
  Display::DrawFrame(size.width, size.height, LargestPicture(window_.get()));
  if (beforeShowing) beforeShowing();
  // A paused game draws no picture after this one for a while.
  if (Frame::paused()) Display::ShowDrawn();
  SDL_GL_SwapWindow(window_.get());
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    closed_ = true;
  } else if (event.type == SDL_KEYDOWN && MeansFullscreen(event.key.keysym)) {
    // Held keys toggle once, and their repeats end here as well, so Alt+Enter types no line break.
    // This works while paused and in a window that is not interactive.
    if (!event.key.repeat) ToggleFullscreen();
  } else if (interactive_ && event.type == SDL_WINDOWEVENT) {
    HandleWindowEvent(event);
  } else if (interactive_ && !Frame::paused()) {
    HandleInput(event);
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      // Input is dropped during a pause, so a finger lifted then would otherwise stay pressed.
      Input::CancelTouches();
      // The last picture drawn stays in the window while the game waits.
      if (Display::ShowDrawn()) SDL_GL_SwapWindow(window_.get());
      return Frame::SetPaused(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Frame::SetPaused(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The pause may last, so a resized or uncovered window gets its picture right away.
      if (Frame::paused()) Draw();
      return;
  }
}

void Window::HandleInput(const SDL_Event& event) {
  const SDL_MouseButtonEvent& button = event.button;
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // Only the start of a touch must lie in the safe area. Moves and releases pass unchecked, so
  // that a drag may leave the area and still end properly.
  const auto press = [](Vec2 position, int finger) {
    if (Screen::safeArea().Contains(position)) Input::Press(position, finger);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (button.button == SDL_BUTTON_LEFT) press(MouseToScreen(button.x, button.y), kMouseFinger);
      if (button.button == SDL_BUTTON_RIGHT)
        Input::PressSecondary(MouseToScreen(button.x, button.y));
      return;
    case SDL_MOUSEMOTION:
      // The mouse acts as a finger, which reports no movement unless it is down.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
      return Input::Move(MouseToScreen(event.motion.x, event.motion.y), kMouseFinger);
    case SDL_MOUSEBUTTONUP:
      if (button.button == SDL_BUTTON_LEFT) Input::Release(kMouseFinger);
      if (button.button == SDL_BUTTON_RIGHT) Input::ReleaseSecondary();
      return;
    case SDL_FINGERDOWN:
      return press(ToScreen({touch.x, touch.y}), FingerOf(touch));
    case SDL_FINGERMOTION:
      return Input::Move(ToScreen({touch.x, touch.y}), FingerOf(touch));
    case SDL_FINGERUP:
      return Input::Release(FingerOf(touch));
    case SDL_MOUSEWHEEL: {
      // With reversed scrolling SDL reports the opposite sign: -1 flipped becomes 1, and so 120
      // pixels.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      int x = 0;
      int y = 0;
      SDL_GetMouseState(&x, &y);
      return Input::Turn(MouseToScreen(x, y),
                         Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip * kWheelNotch);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PassKeyOn(event.key);
    case SDL_TEXTINPUT:
      return Input::Type(event.text.text);
  }
}

void Window::ToggleFullscreen() {
  SDL_Window* window = window_.get();
  if (windowed_) {
    // Back from filling the display by hand.
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, windowed_->width, windowed_->height);
    SDL_SetWindowPosition(window, windowed_->x, windowed_->y);
    windowed_.reset();
    return;
  }
  const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  // Leaving SDL's own fullscreen needs no window manager check; entering it does.
  if (fullscreen || HasWindowManager(window)) {
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
  // The placement is noted before the window changes, as it is what the next toggle restores. With
  // the display unknown, nothing is noted and the window stays as it is.
  Placement& windowed = windowed_.emplace(Placement{});
  SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
  SDL_GetWindowSize(window, &windowed.width, &windowed.height);
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, display.x, display.y);
  SDL_SetWindowSize(window, display.w, display.h);
}

Vec2 Window::ToScreen(Vec2 fraction) const {
  const PixelSize size = DrawableSize(window_.get());
  const Rect picture = Display::PictureArea(size.width, size.height);
  // SDL counts y from the top, the game from the bottom. In a drawable of 1000x1000 with a picture
  // 500 wide starting at x 250, the fraction (0.5, 0.25) is pixel (500, 750), which is (0.5, 0.75)
  // of the picture. Points beside the picture fall outside 0 to 1.
  const Vec2 pixel(fraction.x * size.width, (1 - fraction.y) * size.height);
  return (pixel - picture.min()) / picture.size() * Screen::size();
}

Vec2 Window::MouseToScreen(int x, int y) const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  // Mouse positions are in window points, not drawable pixels, so they are divided by the window's
  // size. The half aims at the middle of a point: in a window 100 wide, x 0 gives 0.005 and x 99
  // gives 0.995.
  return ToScreen(Vec2(x + 0.5f, y + 0.5f) / Max(Vec2(size.width, size.height), Vec2::One()));
}

}  // namespace desktop
