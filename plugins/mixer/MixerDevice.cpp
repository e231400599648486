#include "plugins/mixer/MixerDevice.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "plugins/mixer/MixLimiter.h"
#include "text/DataFiles.h"
#include "text/Strings.h"

namespace corvane {
namespace {

// The ALSA library writes every failed probe of its configuration to
// standard error itself, eight lines at a time on a machine without a sound
// card. What went wrong reaches the program through SDL's error anyway (one
// warning), so the library's own chatter is switched off while the mixer is
// open, and switched on again before this library's code can go.
using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetHandler = int (*)(AlsaHandler);

void* alsa = nullptr;

void Silent(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa(bool quiet) {
  if (quiet && !alsa) alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<AlsaSetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(quiet ? Silent : nullptr);
  }
  if (!quiet) {
    dlclose(alsa);
    alsa = nullptr;
  }
}

}  // namespace

std::string OpenMixer() {
  QuietAlsa(true);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    QuietAlsa(false);
    return SDL_GetError();
  }
  // SDL's 16-bit mixing saturates at every channel it adds, so a loud
  // moment would be clipped before a limiter saw it; float sums do not.
  const int changes = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
  if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, changes) != 0) {
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    QuietAlsa(false);
    return reason;
  }
  return {};
}

void CloseMixer() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  QuietAlsa(false);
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
  return ResolveAgainst(directory, file);
}

std::string RefusedAudioFile(const std::string& path) {
  constexpr off_t MaxAudioBytes = off_t{256} << 20;  // some 25 minutes of CD sound
  if (std::string refused = RefusedDataFile(path); !refused.empty()) return refused;
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};  // missing: the loader says so
  if (status.st_size > MaxAudioBytes) return "larger than 256 MiB";
  return {};
}

}  // namespace corvane
