#include "engine/render/gl/context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::gl {
namespace {

// A sanitized build would watch the driver's own threads and allocations start on a thread of
// ours; it loads the driver when it first draws.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MARKSFIELD_SANITIZED
#endif
#endif
#ifdef MARKSFIELD_SANITIZED
constexpr bool kLoadsAhead = false;
#else
constexpr bool kLoadsAhead = true;
#endif

// Joined by the DriverLoad that started it. A thread still running as the process ends would find
// the driver's globals taken down under it, so ending then stops the game loudly rather than let
// it hang.
struct DriverLoader {
  DriverLoader() = default;
  DriverLoader(const DriverLoader&) = delete;
  DriverLoader& operator=(const DriverLoader&) = delete;
  ~DriverLoader() {
    if (!thread.joinable()) return;
    std::fputs("marksfield: the game ended while the drawing driver was still loading\n", stderr);
    std::abort();
  }
  void Await() {
    if (thread.joinable()) thread.join();
  }
  std::thread thread;
};

DriverLoader& Loader() {
  static DriverLoader loader;
  return loader;
}

// The software driver fills pixels on as many threads as it is told, and else on one for each
// core. The thread that issues the draws then shares a core with one of them, as do the game's
// own, such as the eye's cover, and the frames of a still view, which that thread bounds, come and
// go by a third. So the driver is left two cores fewer, as long as it keeps four, unless the player
// has told it how many to take. It reads the number as it starts, before any thread of its own.
void ShareTheCores() {
  static std::once_flag shared;
  std::call_once(shared, [] {
    cpu_set_t usable;
    const int cores = sched_getaffinity(0, sizeof usable, &usable) == 0
                          ? CPU_COUNT(&usable)
                          : static_cast<int>(std::thread::hardware_concurrency());
    // Four or fewer are the driver's to share out, as it does on one core without a thread of
    // its own.
    if (cores <= 4) return;
    const int threads = std::max(cores - 2, 4);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
  });
}

// Starting a display without a window loads the same driver that a window's context uses. Its
// libraries stay when the display is ended.
void LoadDriver() {
  const auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!platformDisplay) return;
  const EGLDisplay display =
      platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
    KeepDriverLoaded();
    eglTerminate(display);
  }
  eglReleaseThread();
}

}  // namespace

DriverLoad LoadDriverAhead() {
  ShareTheCores();
  if (!kLoadsAhead || Loader().thread.joinable()) return {};
  Loader().thread = std::thread(LoadDriver);
  return DriverLoad(true);
}

DriverLoad::DriverLoad(DriverLoad&& other) noexcept
    : awaits_(std::exchange(other.awaits_, false)) {}

DriverLoad& DriverLoad::operator=(DriverLoad&& other) noexcept {
  if (this != &other) {
    if (awaits_) AwaitDriver();
    awaits_ = std::exchange(other.awaits_, false);
  }
  return *this;
}

DriverLoad::~DriverLoad() {
  if (awaits_) AwaitDriver();
}

void AwaitDriver() {
  ShareTheCores();
  Loader().Await();
}

void RequestContextKind() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The picture is drawn elsewhere and only copied to the window.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& library : libraries) {
    if (!library.empty()) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

OffscreenContext::OffscreenContext() {
  AwaitDriver();
  if (SDL_VideoInit("offscreen") == 0) {
    RequestContextKind();
    window_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
  }
  if (!context_) {
    const std::string reason = SDL_GetError();
    Release();
    throw std::runtime_error("cannot draw without OpenGL ES 3: " + reason);
  }
}

OffscreenContext::~OffscreenContext() { Release(); }

void OffscreenContext::Release() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_VideoQuit();
}

}  // namespace engine::gl
