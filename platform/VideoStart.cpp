// Starting SDL's video. Where no X or Wayland display is reachable (a
// console, ssh without X forwarding) SDL quietly falls back to its offscreen
// driver, and a program would run unseen at full speed: unless the user
// chose a driver with SDL_VIDEODRIVER, as the tests do, that counts as no
// display at all.
#include <SDL.h>
#include <strings.h>

#include <cstdlib>
#include <string>

#include "platform/WindowInternals.h"

namespace platform {
namespace {

bool DriverWasChosen() {
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return chosen && *chosen;
}

// Why no display could be found, from the variables that name one.
std::string NoDisplayReason() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string why;
  if (x11 && *x11) why = std::string("the X display ") + x11 + " cannot be opened";
  if (wayland && *wayland) {
    why += (why.empty() ? "the Wayland display " : " and the Wayland display ") + std::string(wayland) +
           " cannot be reached";
  }
  if (why.empty()) why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  return "no display to show the window on (" + why +
         "). Set SDL_VIDEODRIVER to choose a video driver, e.g. SDL_VIDEODRIVER=offscreen to run unseen.";
}

}  // namespace

bool IsHeadlessDriver(const char* driver) {
  return driver && (strcasecmp(driver, "offscreen") == 0 || strcasecmp(driver, "dummy") == 0);
}

bool StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // The window surface must stay a plain framebuffer (no hidden renderer), and
  // closing the window must give only the close message, never SDL_QUIT.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  CatchX11Errors();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SetLastError(SDL_GetError());
    return false;
  }
  if (IsHeadlessDriver(SDL_GetCurrentVideoDriver()) && !DriverWasChosen()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SetLastError(NoDisplayReason().c_str());
    return false;
  }
  WatchX11Windows();
  return true;
}

}  // namespace platform
