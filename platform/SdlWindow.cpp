/*
 * Gives direct access to a window's SDL window and can replace it. RecreateSdlWindow creates the
 * replacement hidden with the old position, size, title and kept flags, and destroys the old
 * window only once that succeeds. It then resets the picture state, so painting starts over and
 * reads wait for a new paint.
 */
#include "platform/SdlWindow.h"

#include <SDL.h>

#include "platform/WindowInternals.h"

namespace platform {

SDL_Window* SdlWindowOf(Window* window) { return HasSdlWindow(window) ? window->sdl : nullptr; }

SDL_Window* RecreateSdlWindow(Window* window, uint32_t sdlFlags) {
  if (!HasSdlWindow(window)) return nullptr;
  SDL_Window* old = window->sdl;
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(old, &x, &y);
  SDL_GetWindowSize(old, &width, &height);
  Uint32 oldFlags = SDL_GetWindowFlags(old);
  // Only these three flags carry over; everything else comes from sdlFlags.
  Uint32 kept = oldFlags & (SDL_WINDOW_RESIZABLE | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Window* replacement = SDL_CreateWindow(SDL_GetWindowTitle(old), x, y, width, height,
                                             sdlFlags | kept | SDL_WINDOW_HIDDEN);
  if (!replacement) {
    SetLastError(SDL_GetError());
    return nullptr;
  }
  SDL_DestroyWindow(old);
  window->sdl = replacement;
  if (oldFlags & SDL_WINDOW_SHOWN) SDL_ShowWindow(replacement);
  // The new window shows nothing yet: the old picture must be painted again.
  window->presented = false;
  // Zero sizes make the next WindowPainter allocate a fresh black picture at the new surface size.
  window->pictureWidth = window->pictureHeight = 0;
  window->picture.clear();
  window->invalid = true;
  window->paintDelivered = false;
  return replacement;
}

}  // namespace platform
