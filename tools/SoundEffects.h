// The game's sound effects: each one's asset name, its file under
// media/sounds/ and the recipe that synthesises it.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tools/SoundSynth.h"

namespace stackraid::synth {

struct SoundEffect {
  std::string_view asset;  // the Sound asset's name in the asset project
  std::string_view file;   // the WAV file's name
  Signal (*synthesise)();  // the raw sound, before mastering
};

// The seven effects the game plays.
std::span<const SoundEffect> SoundEffects();

// The effect synthesised and mastered: the samples of its file.
std::vector<int16_t> MakeSamples(const SoundEffect& effect);

}  // namespace stackraid::synth
