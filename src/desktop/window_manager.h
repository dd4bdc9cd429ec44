#pragma once

struct SDL_Window;

namespace desktop {

// Whether a window manager looks after the window. Without one, nobody acts on a request to fill
// the display, and the window has to be moved and sized by hand.
bool HasWindowManager(SDL_Window* window);

}  // namespace desktop
