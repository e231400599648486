#pragma once
// The interface's units turned into SDL_mixer's and back.
#include <SDL_mixer.h>

#include <algorithm>

namespace corvane {

// Percent (0..100) to a mixer volume (0..MIX_MAX_VOLUME) and back.
inline int ToMixVolume(int percent) { return std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100; }
inline int FromMixVolume(int volume) { return (volume * 100 + MIX_MAX_VOLUME / 2) / MIX_MAX_VOLUME; }

// Percent (0..100) to a panning level (0..255).
inline Uint8 ToPanLevel(int percent) { return static_cast<Uint8>(std::clamp(percent, 0, 100) * 255 / 100); }

// Panning -100 (left) .. 100 (right) to the levels of the two sides, percent:
// the far side is turned down, the near side stays full.
inline int LeftLevelFor(int panning) { return 100 - std::clamp(panning, 0, 100); }
inline int RightLevelFor(int panning) { return 100 + std::clamp(panning, -100, 0); }

// Milliseconds as the mixer's time limit: -1 for none.
inline int ToTicks(int milliseconds) { return milliseconds > 0 ? milliseconds : -1; }

}  // namespace corvane
