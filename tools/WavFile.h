// The WAV format the game's sounds are kept in: a RIFF file with one PCM
// format chunk (16-bit, mono) and one data chunk, little-endian.
#pragma once
#include <cstdint>
#include <vector>

namespace stackraid::synth {

// The complete file: the 44-byte header, then the samples.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace stackraid::synth
