#include "plugins/mixer/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "app/log/Log.h"
#include "text/Paths.h"
#include "text/Strings.h"

namespace corvane {

bool OpenMixer(const char* caller) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogError("%s SDL_InitSubSystem failed: %s", caller, SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    LogError("%s Mix_OpenAudio failed: %s", caller, Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

void CloseMixer() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string DataFilePath(const std::string& file) {
  // A plain static: it goes with the library when the library is unloaded.
  static const std::string directory = [] {
    char* base = SDL_GetBasePath();
    std::string found = base ? DataDirectoryFor(base) : std::string();
    SDL_free(base);
    return found;
  }();
  return NativePath(directory + file);
}

}  // namespace corvane
