#pragma once
// The built-in sound and music objects, installed when no sound or music
// library can be used. They play nothing and answer every call with a safe
// value: sound "succeeds", a free channel is always channel 0, nothing is
// reported playing.
#include "app/PluginInterfaces.h"
#include "app/SoundInterface.h"

namespace corvane {

// One process-wide instance of each.
ISoundPlugin& SilentSound();
IMusicPlugin& SilentMusic();

}  // namespace corvane
