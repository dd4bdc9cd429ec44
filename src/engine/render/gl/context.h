#pragma once

struct SDL_Window;

namespace engine::gl {

// Asks SDL for the kind of context that the renderer needs. Call it before making a window.
void RequestContextKind();

// Waits, when it ends, for the drawing driver that LoadDriverAhead loads. The process must not end
// while the driver starts: ending takes down the globals of the driver's libraries, in the order
// they were made, under the feet of the thread that is still filling them in, which can leave it
// spinning for ever. So keep it in a scope that main leaves before it returns.
class [[nodiscard]] DriverLoad {
 public:
  DriverLoad() = default;
  DriverLoad(DriverLoad&& other) noexcept;
  DriverLoad& operator=(DriverLoad&& other) noexcept;
  ~DriverLoad();

 private:
  friend DriverLoad LoadDriverAhead();
  explicit DriverLoad(bool awaits) : awaits_(awaits) {}

  bool awaits_ = false;
};

// Loads the drawing driver's libraries on a thread of their own, so that the game can load its
// first scene meanwhile. Making a context waits for the thread, so call it well before. A second
// call while the first load is in hand waits for nothing of its own.
DriverLoad LoadDriverAhead();
// Waits until the driver that LoadDriverAhead loads is in memory. Each of the two first tells a
// software driver how many threads to fill pixels on, where the player has not, so call one of them
// before the game starts threads of its own.
void AwaitDriver();

// Keeps the libraries of the current context in memory after it is gone. Unloading them would
// strand their caches, which leak checkers then report.
void KeepDriverLoaded();

// An OpenGL context that needs no display. It is current for as long as it lives.
class OffscreenContext {
 public:
  // Throws std::runtime_error.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void Release();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine::gl
