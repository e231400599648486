#include "plugins/mixer/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "plugins/mixer/MixLimiter.h"
#include "text/Paths.h"
#include "text/Strings.h"

namespace corvane {

std::string OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  // SDL's 16-bit mixing saturates at every channel it adds, so a loud
  // moment would be clipped before a limiter saw it; float sums do not.
  const int changes = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
  if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, changes) != 0) {
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
  }
  return {};
}

void CloseMixer() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void LimitMix(MixLimiter* limiter) {
  int frequency = 0, channels = 0;
  if (!limiter || !Mix_QuerySpec(&frequency, nullptr, &channels)) {
    Mix_SetPostMix(nullptr, nullptr);
    return;
  }
  limiter->Configure(frequency, channels);
  Mix_SetPostMix(
      [](void* limiting, Uint8* stream, int bytes) {
        static_cast<MixLimiter*>(limiting)->Process(reinterpret_cast<float*>(stream),
                                                    static_cast<size_t>(bytes) / sizeof(float));
      },
      limiter);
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
