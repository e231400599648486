#pragma once
// The SDL window behind a platform window, for code that talks to SDL itself
// (renderer plug-ins, the platform layer's tests). Plain C++ users never need it.
#include <cstdint>

struct SDL_Window;

namespace platform {

class Window;

SDL_Window* SdlWindowOf(Window* window);

// Replaces the SDL window by a new one created with sdlFlags (SDL_WindowFlags
// of the presenting technology, e.g. SDL_WINDOW_OPENGL, or 0 for the window
// surface and SDL renderers), keeping position, size, title, resizability,
// visibility and fullscreen state; the window object stays the same and is
// invalidated. Needed because SDL 2.26 cannot move a window from its surface
// or an SDL renderer to OpenGL and back: the caller destroys its context or
// renderer first. Returns the new SDL window, or null (keeping the old one,
// reason in LastError()) when it cannot be created.
SDL_Window* RecreateSdlWindow(Window* window, uint32_t sdlFlags);

}  // namespace platform
