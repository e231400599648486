#include <SDL.h>

#include "platform/Latin1.h"
#include "platform/System.h"
#include "platform/WindowInternals.h"

namespace platform {
namespace {

// Headless drivers have no screen, but SDL would still open a box on a
// desktop it finds by itself: a headless run must never wait for a click.
bool HasDisplay() {
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !IsHeadlessDriver(driver);
}

}  // namespace

bool ShowMessageBox(const char* title, const char* text) {
  if (!HasDisplay()) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, Latin1ToUtf8(title ? title : "").c_str(),
                                  Latin1ToUtf8(text ? text : "").c_str(), nullptr) == 0;
}

}  // namespace platform
