// The synthesised sound effects: levels, ends, lengths, determinism, the
// WAV files they are kept in, and that the kept files and the asset project
// match the generator.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "text/XML.h"
#include "tools/SoundEffects.h"
#include "tools/SoundMastering.h"
#include "tools/WavFile.h"

namespace {

using namespace stackraid::synth;
using Samples = std::vector<int16_t>;

// The int16 value that Master maps 1.0 to; it is used to scale samples back into the signal's
// range.
constexpr double FullScale = 32767.0;

// Every effect's samples, made once for all tests.
const std::map<std::string, Samples>& Generated() {
  // Built once, on the first call, and keyed by asset name, so the tests share one set of samples
  // and can look effects up by names such as "Fire".
  static const std::map<std::string, Samples> generated = [] {
    std::map<std::string, Samples> made;
    for (const SoundEffect& effect : SoundEffects()) made[std::string(effect.asset)] = MakeSamples(effect);
    return made;
  }();
  return generated;
}

// Undoes Master's scaling, so the Loudness of the result can be compared with TargetLoudness
// directly.
Signal ToSignal(const Samples& samples) {
  Signal signal;
  for (int16_t s : samples) signal.push_back(s / FullScale);
  return signal;
}

// Amplitude ratio to decibels: TargetLoudness 0.158 comes to about -16.0 dB.
double Decibels(double level) { return 20.0 * std::log10(level); }
double Seconds(const Samples& samples) { return static_cast<double>(samples.size()) / SampleRate; }

int Peak(const Samples& samples) {
  int peak = 0;
  // The absolute value is taken as an int, so -32768 counts as 32768.
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// A sine of `frequency` Hz and `amplitude`, `seconds` long, then `silence` seconds of nothing.
Signal Tone(double frequency, double amplitude, double seconds, double silence = 0) {
  Signal tone = Render(seconds, [&](double t) { return amplitude * Sine(frequency * t); });
  tone.resize(tone.size() + SampleCount(silence), 0.0);
  return tone;
}

TEST(SoundEffectsTest, TheGameGetsAllSevenEffects) {
  std::vector<std::string> assets;
  for (const SoundEffect& effect : SoundEffects()) assets.emplace_back(effect.asset);
  std::sort(assets.begin(), assets.end());
  EXPECT_EQ(assets, (std::vector<std::string>{"Explosion", "Explosion.Enemy", "Explosion.Player", "Fire",
                                              "Hit.Shield", "Level.Done", "Shot.Enemy"}));
}

TEST(SoundEffectsTest, PeaksStayWithinTheLimitBelowFullScale) {
  for (const auto& [name, samples] : Generated()) {
    // 0.891 * 32767 = 29195.4, which rounds to 29195, the highest level any sample may reach.
    EXPECT_LE(Peak(samples), std::lround(PeakLimit * FullScale)) << name;
    EXPECT_LT(Peak(samples), 32767) << name;
  }
}

TEST(SoundEffectsTest, AllAreEquallyLoud) {
  double quietest = 1e9, loudest = -1e9;
  for (const auto& [name, samples] : Generated()) {
    const double level = Decibels(Loudness(ToSignal(samples)));
    // Each effect must be within 0.5 dB of the target and all within 1.5 dB of each other. An
    // effect turned down by the peak limit would fail here.
    EXPECT_NEAR(level, Decibels(TargetLoudness), 0.5) << name;
    quietest = std::min(quietest, level);
    loudest = std::max(loudest, level);
  }
  EXPECT_LE(loudest - quietest, 1.5);
}

TEST(SoundEffectsTest, EachStartsAndEndsInSilenceWithoutDc) {
  for (const auto& [name, samples] : Generated()) {
    ASSERT_FALSE(samples.empty()) << name;
    EXPECT_LE(std::abs(samples.front()), 16) << name;
    EXPECT_LE(std::abs(samples.back()), 16) << name;
    // The first and last millisecond stay well below the sound's peak: ramps, not steps.
    const size_t ms = SampleCount(0.001);
    // SampleCount(0.001) rounds 44.1 to 44 samples. That is half of the 88-sample attack, where
    // the raised cosine reaches 0.5, hence the head's bound of half the peak. At 44 samples into
    // the 661-sample release the window is only about 1 percent, hence the tail's bound of a
    // tenth.
    const Samples head(samples.begin(), samples.begin() + ms), tail(samples.end() - ms, samples.end());
    EXPECT_LT(Peak(head), Peak(samples) / 2) << name;
    EXPECT_LT(Peak(tail), Peak(samples) / 10) << name;
    // No DC: the mean is below one step of the 16-bit scale.
    double sum = 0;
    for (int16_t s : samples) sum += s;
    // Master leaves the windowed sum near zero before rounding, and rounding moves each sample by
    // at most half a step, so the mean stays under one step.
    EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), 1.0) << name;
  }
}

TEST(SoundEffectsTest, LengthsFitHowTheGameUsesThem) {
  struct Range {
    const char* name;
    double shortest, longest;
  };
  // Fire plays up to every 0.15 s; the explosions grow with what they destroy.
  const Range ranges[] = {{"Fire", 0.06, 0.15},           {"Shot.Enemy", 0.1, 0.4},
                          {"Hit.Shield", 0.15, 0.5},      {"Explosion", 0.15, 0.4},
                          {"Explosion.Enemy", 0.4, 1.0},  {"Explosion.Player", 1.2, 2.5},
                          {"Level.Done", 0.8, 1.3}};
  for (const Range& range : ranges) {
    // at() throws for a name that is not in the table, which fails the test. For example, Fire's
    // 0.12 s renders as 5292 samples.
    const double seconds = Seconds(Generated().at(range.name));
    EXPECT_GE(seconds, range.shortest) << range.name;
    EXPECT_LE(seconds, range.longest) << range.name;
  }
  // The chip explosion (0.28 s) must stay shorter than an enemy's (0.7 s), and the player's (1.7
  // s) must be the longest of all.
  EXPECT_LT(Seconds(Generated().at("Explosion")), Seconds(Generated().at("Explosion.Enemy")));
  for (const auto& [name, samples] : Generated()) {
    EXPECT_LE(samples.size(), Generated().at("Explosion.Player").size()) << name;
  }
}

TEST(SoundEffectsTest, TheEnemyShotIsLowerThanThePlayersShot) {
  // Sign changes per second follow the pitch of these tones.
  auto crossingsPerSecond = [](const Samples& samples) {
    int crossings = 0;
    // A zero sample counts as non-negative.
    for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return crossings / Seconds(samples);
  };
  // Fire glides from 1800 to 600 Hz and the enemy shot from 560 to 160 Hz, so a factor of 1.5
  // leaves a wide margin.
  EXPECT_GT(crossingsPerSecond(Generated().at("Fire")), 1.5 * crossingsPerSecond(Generated().at("Shot.Enemy")));
}

TEST(SoundEffectsTest, MakingThemAgainGivesTheSameSamples) {
  for (const SoundEffect& effect : SoundEffects()) {
    // A second synthesis must equal the cached one. Each recipe builds its own seeded generators,
    // so no state carries over between runs.
    EXPECT_EQ(MakeSamples(effect), Generated().at(std::string(effect.asset))) << effect.asset;
  }
}

TEST(SoundEffectsTest, TheKeptFilesAreWhatTheGeneratorMakes) {
  for (const SoundEffect& effect : SoundEffects()) {
    // STACKRAID_CONTENT is joined to the adjacent string literal, so it is itself a string
    // literal.
    const std::string path = std::string(STACKRAID_CONTENT "/media/sounds/") + std::string(effect.file);
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    const std::vector<uint8_t> kept{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The whole file is compared byte for byte with a fresh encoding, header included.
    EXPECT_TRUE(kept == EncodeWav(Generated().at(std::string(effect.asset)), SampleRate))
        << path << " differs from the generator's output: run make-sounds content/media/sounds";
  }
}

TEST(SoundEffectsTest, TheAssetProjectNamesEveryFile) {
  corvane::XML project;
  ASSERT_TRUE(project.Load(STACKRAID_CONTENT "/Stackraid.assetproject"));
  std::map<std::string, std::string> files;
  for (const auto& group : project.FindElement("AssetProject")->Children()) {
    if (group->GetAttribute("Type") != "Sound") continue;
    // Only children of groups typed Sound are read, each mapping its Name attribute to its File.
    for (const auto& sound : group->Children()) files[sound->GetAttribute("Name")] = sound->GetAttribute("File");
  }
  for (const SoundEffect& effect : SoundEffects()) {
    // operator[] yields an empty string for an asset the project lacks, so a missing entry fails
    // the comparison instead of throwing.
    EXPECT_EQ(files[std::string(effect.asset)], "media/sounds/" + std::string(effect.file)) << effect.asset;
  }
}

// The header's fields read back from the bytes, little-endian.
struct WavHeader {
  std::string riff, wave, fmt, data;
  uint32_t riffSize, fmtSize, sampleRate, byteRate, dataSize;
  uint16_t format, channels, blockAlign, bits;
};

// Reads the fixed 44-byte layout, with the 16-byte fmt chunk at offset 12 and the data chunk at
// 36. The byte vector must hold at least 44 bytes.
WavHeader ParseHeader(const std::vector<uint8_t>& bytes) {
  auto tag = [&](size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
  auto u16 = [&](size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); };
  auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | u16(at + 2) << 16); };
  return {tag(0), tag(8), tag(12), tag(36), u32(4),  u32(16), u32(24),
          u32(28), u32(40), u16(20), u16(22), u16(32), u16(34)};
}

TEST(WavFileTest, HeaderIsAPcmRiffWaveHeader) {
  // These values show byte order and sign: -1, both extremes and 0x1234.
  const Samples samples = {0, 1, -1, 32767, -32768, 0x1234};
  const std::vector<uint8_t> bytes = EncodeWav(samples, 22050);
  ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
  const WavHeader header = ParseHeader(bytes);
  EXPECT_EQ(header.riff, "RIFF");
  EXPECT_EQ(header.riffSize, bytes.size() - 8);
  EXPECT_EQ(header.wave, "WAVE");
  EXPECT_EQ(header.fmt, "fmt ");
  EXPECT_EQ(header.fmtSize, 16u);
  EXPECT_EQ(header.format, 1);  // PCM
  EXPECT_EQ(header.channels, 1);
  EXPECT_EQ(header.sampleRate, 22050u);
  // 22050 samples per second * 1 channel * 2 bytes = 44100; blockAlign is 1 channel * 2 bytes.
  EXPECT_EQ(header.byteRate, 44100u);
  EXPECT_EQ(header.blockAlign, 2);
  EXPECT_EQ(header.bits, 16);
  EXPECT_EQ(header.data, "data");
  EXPECT_EQ(header.dataSize, 2 * samples.size());
  // The samples follow, low byte first.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 44, bytes.end()),
            (std::vector<uint8_t>{0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80, 0x34, 0x12}));
}

TEST(WavFileTest, SdlReadsTheSamplesBack) {
  const Samples samples = Generated().at("Fire");
  const std::vector<uint8_t> bytes = EncodeWav(samples, SampleRate);
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // freesrc is 1, so SDL closes the memory stream itself.
  ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &buffer,
                           &length),
            nullptr)
      << SDL_GetError();
  EXPECT_EQ(spec.freq, SampleRate);
  EXPECT_EQ(spec.format, AUDIO_S16LSB);
  EXPECT_EQ(spec.channels, 1);
  ASSERT_EQ(length, 2 * samples.size());
  Samples read(samples.size());
  std::copy_n(buffer, length, reinterpret_cast<uint8_t*>(read.data()));
  SDL_FreeWAV(buffer);
  EXPECT_EQ(read, samples);
}

// The same seed must give the same sequence and seed 8 must differ somewhere. Over 100000 draws
// the values must come within 0.001 of both ends without reaching 1, and average near 0.
TEST(SynthTest, NoiseIsSeededAndSpansTheRange) {
  Noise first(7), again(7), other(8);
  double low = 1, high = -1, sum = 0;
  bool differs = false;
  constexpr int Count = 100000;
  for (int i = 0; i < Count; ++i) {
    const double value = first.Next();
    ASSERT_EQ(value, again.Next());
    differs = differs || value != other.Next();
    low = std::min(low, value);
    high = std::max(high, value);
    sum += value;
  }
  EXPECT_TRUE(differs);
  EXPECT_GE(low, -1.0);
  EXPECT_LT(high, 1.0);
  EXPECT_LT(low, -0.999);
  EXPECT_GT(high, 0.999);
  EXPECT_NEAR(sum / Count, 0.0, 0.01);
}

TEST(SynthTest, HeldNoiseChangesOncePerHold) {
  struct Case {
    double hold;
    int changes;  // in 1000 samples
  };
  // With hold 2.5 the value lasts 3 samples, then 2, in turn, so 1000 samples see 400 changes. The
  // tolerance of 1 covers where in that cycle the count begins.
  for (const Case& c : {Case{1, 1000}, Case{4, 250}, Case{2.5, 400}}) {
    HeldNoise noise(3);
    double previous = noise.Next(c.hold);
    int changes = 0;
    for (int i = 0; i < 1000; ++i) {
      const double value = noise.Next(c.hold);
      changes += value != previous;
      previous = value;
    }
    EXPECT_NEAR(changes, c.changes, 1) << c.hold;
  }
}

TEST(SynthTest, GlideMovesEvenlyInOctaves) {
  // 800 to 200 is two octaves, so halfway in time is one octave down, 400; past the duration the
  // glide holds at 200.
  EXPECT_DOUBLE_EQ(Glide(800, 200, 1.0, 0.0), 800);
  EXPECT_DOUBLE_EQ(Glide(800, 200, 1.0, 0.5), 400);
  EXPECT_DOUBLE_EQ(Glide(800, 200, 1.0, 1.0), 200);
  EXPECT_DOUBLE_EQ(Glide(800, 200, 1.0, 3.0), 200);
}

TEST(LoudnessTest, MeasuresTheLoudPartNotTheSilence) {
  // With 1 s of silence appended, the silent blocks fall under the gate and the level stays within
  // 0.1 dB.
  EXPECT_NEAR(Decibels(Loudness(Tone(1000, 0.5, 0.2, 1.0))), Decibels(Loudness(Tone(1000, 0.5, 0.2))), 0.1);
}

TEST(LoudnessTest, FollowsTheLevel) {
  // Halving the amplitude lowers the level by 20 log10 2 ≈ 6.02 dB.
  EXPECT_NEAR(Decibels(Loudness(Tone(1000, 0.5, 0.3))) - Decibels(Loudness(Tone(1000, 0.25, 0.3))), 6.02, 0.05);
}

TEST(LoudnessTest, WeighsBrightSoundsAboveDeepOnes) {
  const double bright = Decibels(Loudness(Tone(4000, 0.5, 0.3)));
  const double middle = Decibels(Loudness(Tone(500, 0.5, 0.3)));
  const double deep = Decibels(Loudness(Tone(30, 0.5, 0.3)));
  // 4 kHz and 500 Hz differ by about the shelf's 4 dB. 30 Hz lies below the 38 Hz high-pass and
  // must lose more than 3 dB.
  EXPECT_NEAR(bright - middle, 4.0, 0.7);
  EXPECT_GT(middle - deep, 3.0);
}

TEST(MasterTest, BringsAToneToTheTargetLoudness) {
  // A quiet 0.02 tone needs a large gain. A sine's peak is only about 1.4 times its RMS, so the
  // peak limit does not take over.
  const Samples mastered = Master(Tone(700, 0.02, 0.4));
  EXPECT_NEAR(Decibels(Loudness(ToSignal(mastered))), Decibels(TargetLoudness), 0.1);
}

TEST(MasterTest, HoldsAPeakyInputAtTheLimit) {
  // Sparse spikes: far louder peaks than the target loudness allows.
  Signal spikes(SampleCount(0.3), 0.0);
  // 0.3 s is 13230 samples, so the spikes land at 200, 2200, ..., 12200. That makes seven spikes,
  // each clear of the 88-sample attack and the 661-sample release.
  for (size_t i = 200; i < spikes.size() - 200; i += 2000) spikes[i] = 1.0;
  const Samples mastered = Master(spikes);
  EXPECT_LE(Peak(mastered), std::lround(PeakLimit * FullScale));
  // Lone spikes have tiny block energy, so the target gain would push them far past the limit.
  // Master clamps them to the limit instead, within one rounding step.
  EXPECT_GE(Peak(mastered), std::lround(PeakLimit * FullScale) - 1);
}

TEST(MasterTest, EmptyAndTinyInputsStaySilent) {
  EXPECT_TRUE(Master({}).empty());
  // With one sample, the DC blocker passes 0.7 but the length-1 window is 0, so the mean, loudness
  // and gain are all 0 and the sample rounds to 0.
  EXPECT_EQ(Master({0.7}), Samples{0});
}

}  // namespace
