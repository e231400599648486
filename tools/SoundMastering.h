// Finishing a synthesised effect for the game: no DC, click-free ends, one
// common loudness, a peak limit below full scale, 16-bit samples.
//
// Loudness is measured as perceived, roughly: the signal goes through the
// K-weighting of broadcast loudness meters (a high-pass at 38 Hz and a
// +4 dB shelf above about 1.7 kHz, so a deep boom and a bright zap of equal
// level are judged by the ear's sensitivity), then its mean square is taken
// over 20 ms blocks, and only blocks within 10 dB of the loudest count: the
// loud part of the sound, not its fading tail. Every effect is brought to
// TargetLoudness; PeakLimit (-1 dBFS) keeps a margin from full scale. The
// target leaves every effect's peaks below the limit; one that would not
// fit is turned down to the limit instead (it would then be quieter than
// the others, which the tests catch).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/SoundSynth.h"

namespace stackraid::synth {

// Linear amplitudes, 1 = full scale.
constexpr double TargetLoudness = 0.158;  // -16 dB
constexpr double PeakLimit = 0.891;     // -1 dBFS

// The K-weighted, gated RMS level of the signal (1 = a full-scale level).
double Loudness(const Signal& signal);

// Removes DC and subsonic rumble, fades the ends in and out (2 ms and
// 15 ms raised-cosine ramps), brings the loudness to TargetLoudness within
// PeakLimit and rounds to 16-bit samples.
std::vector<int16_t> Master(Signal signal);

}  // namespace stackraid::synth
