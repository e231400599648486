/*
 * Moves plain text between the program's Latin-1 strings and SDL's clipboard, which holds UTF-8,
 * converting each way after making sure SDL's video is started.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include "platform/Latin1.h"
#include "platform/WindowInternals.h"

namespace platform {

bool SetClipboardText(const std::string& text) {
  if (!StartVideo()) return false;
  if (SDL_SetClipboardText(Latin1ToUtf8(text).c_str()) != 0) {
    SetLastError(SDL_GetError());
    return false;
  }
  return true;
}

std::string GetClipboardText() {
  if (!StartVideo()) return {};
  char* utf8 = SDL_GetClipboardText();  // an empty text when there is none
  if (!utf8) return {};
  std::string latin1 = Utf8ToLatin1(utf8);
  // SDL allocated the string, so it is freed only once the Latin-1 copy exists.
  SDL_free(utf8);
  return latin1;
}

}  // namespace platform
