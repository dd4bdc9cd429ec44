#pragma once

struct SDL_Window;

namespace engine::gl {

// Asks SDL for the kind of context that the renderer needs. Call it before making a window.
void RequestContextKind();

// Loads the drawing driver's libraries on a thread of their own, so that the game can load its
// first scene meanwhile. Making a context waits for the thread, so call it well before.
void LoadDriverAhead();
// Waits until the driver that LoadDriverAhead loads is in memory.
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
