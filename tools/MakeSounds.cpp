// Synthesises the game's sound effects and saves them as WAV files (16-bit
// mono PCM at 44.1 kHz), one per effect, into the given directory:
//   make-sounds content/media/sounds
// The output is the same on every run (the noise is seeded), so the files
// kept in the repository are what this program makes; a test checks that.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/SoundEffects.h"
#include "tools/WavFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  namespace synth = stackraid::synth;
  for (const synth::SoundEffect& effect : synth::SoundEffects()) {
    const std::filesystem::path path = std::filesystem::path(argv[1]) / effect.file;
    const std::vector<uint8_t> bytes = synth::EncodeWav(synth::MakeSamples(effect), synth::SampleRate);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
