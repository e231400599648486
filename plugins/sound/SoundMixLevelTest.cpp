// The levels of the finished mix as a 16-bit sound card gets them: the sound
// library plays into SDL's disk audio driver, and the file it writes is read
// back and converted to signed 16-bit samples as SDL converts for such a card.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plugins/sound/SoundLibraryTest.h"
#include "tests/support/ScopedVariable.h"

namespace corvane {
namespace {

constexpr int ChannelCount = 16;
constexpr int FullScale = 32767;

using Samples = std::vector<int16_t>;

int Peak(const Samples& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

long CountAtFullScale(const Samples& samples) {
  return std::count_if(samples.begin(), samples.end(), [](int16_t s) { return std::abs(int{s}) >= FullScale; });
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The samples of one of the game's sound files (16-bit PCM).
Samples GameSoundSamples(const std::string& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV((std::string(GAME_SOUNDS) + file).c_str(), &spec, &buffer, &length) ||
      spec.format != AUDIO_S16SYS) {
    ADD_FAILURE() << file << ": " << SDL_GetError();
    SDL_FreeWAV(buffer);
    return {};
  }
  Samples samples(length / sizeof(int16_t));
  std::copy_n(buffer, length, reinterpret_cast<Uint8*>(samples.data()));
  SDL_FreeWAV(buffer);
  return samples;
}

// While it lives, audio devices open through SDL's disk driver, which writes
// into a temporary file with a millisecond between buffers instead of
// keeping the pace of real time.
class DiskAudio {
 public:
  DiskAudio() = default;
  ~DiskAudio() { std::remove(path_.c_str()); }
  DiskAudio(const DiskAudio&) = delete;
  DiskAudio& operator=(const DiskAudio&) = delete;

  // Takes the format of the open device. The file is complete once the
  // device has closed: ToSixteenBits() reads it then.
  void NoteFormat() { ASSERT_NE(Mix_QuerySpec(&frequency_, &format_, &channels_), 0); }
  Samples ToSixteenBits() const {
    std::string bytes = ReadFile(path_);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format_, static_cast<Uint8>(channels_), frequency_, AUDIO_S16SYS,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
      ADD_FAILURE() << SDL_GetError();
      return {};
    }
    conversion.len = static_cast<int>(bytes.size());
    bytes.resize(bytes.size() * static_cast<size_t>(std::max(conversion.len_mult, 1)));
    conversion.buf = reinterpret_cast<Uint8*>(bytes.data());
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0) ADD_FAILURE() << SDL_GetError();
    const size_t converted = conversion.needed ? static_cast<size_t>(conversion.len_cvt) : bytes.size();
    Samples samples(converted / sizeof(int16_t));
    std::copy_n(bytes.data(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
    return samples;
  }

 private:
  static std::string TemporaryFile() {
    char pattern[] = "/tmp/corvane-mix-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    return pattern;
  }

  const std::string path_ = TemporaryFile();
  test::ScopedVariable driver_{"SDL_AUDIODRIVER", "disk"};
  test::ScopedVariable file_{"SDL_DISKAUDIOFILE", path_.c_str()};
  test::ScopedVariable delay_{"SDL_DISKAUDIODELAY", "1"};
  int frequency_ = 0, channels_ = 0;
  Uint16 format_ = 0;
};

class SoundMixLevelTest : public test::SoundLibraryTest {
 protected:
  void SetUp() override {
    std::vector<std::pair<std::string, std::string>> sounds;
    for (const char* file : Explosions) {
      sounds.emplace_back(file, files.Write(file, ReadFile(std::string(GAME_SOUNDS) + file)));
    }
    ASSERT_NO_FATAL_FAILURE(Start(sounds, ChannelCount));
    disk.NoteFormat();
  }
  // Lets the sounds play to their end, closes the device and reads what it
  // was given.
  Samples MixUntilQuiet() {
    const Uint64 deadline = SDL_GetTicks64() + 20000;
    while (sound().IsPlaying(-1) && SDL_GetTicks64() < deadline) SDL_Delay(5);
    EXPECT_FALSE(sound().IsPlaying(-1)) << "the sounds did not end";
    sound().Release();
    return disk.ToSixteenBits();
  }

  static constexpr const char* Explosions[] = {"explosion_enemy.wav", "explosion_player.wav", "explosion.wav"};

  DiskAudio disk;  // set up before SetUp opens the device
};

// All sixteen channels start an explosion at the same moment, the loudest
// thing the game can ask for: no sample of the mix may reach full scale (the
// limit is zero, as one clipped sample is already a click), and the mix is
// still at least as loud as the loudest explosion alone.
TEST_F(SoundMixLevelTest, SixteenExplosionsAtOnceStayBelowFullScale) {
  for (int channel = 0; channel < ChannelCount; ++channel) {
    const char* name = Explosions[channel % std::size(Explosions)];
    ASSERT_TRUE(sound().PlayOnChannel(Attached(name), channel, 0, 100, 0, 0, 0)) << channel;
  }
  const Samples mix = MixUntilQuiet();
  ASSERT_FALSE(mix.empty());
  EXPECT_EQ(CountAtFullScale(mix), 0) << "peak " << Peak(mix);
  EXPECT_GE(Peak(mix), Peak(GameSoundSamples(Explosions[0])));
}

// One explosion alone keeps its level: its peak in the mix is its peak in
// the file, to within 0.1 dB.
TEST_F(SoundMixLevelTest, ASingleExplosionKeepsItsPeak) {
  ASSERT_TRUE(sound().PlayOnChannel(Attached(Explosions[0]), 0, 0, 100, 0, 0, 0));
  const Samples mix = MixUntilQuiet();
  const int peak = Peak(GameSoundSamples(Explosions[0]));
  ASSERT_GT(peak, 0);
  EXPECT_NEAR(Peak(mix), peak, peak * 0.012);
}

}  // namespace
}  // namespace corvane
