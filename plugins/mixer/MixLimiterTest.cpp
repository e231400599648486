#include "plugins/mixer/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace corvane {
namespace {

constexpr float Ceiling = 0.9f;
constexpr int Rate = 44100;
constexpr double Attack = 0.002, Release = 0.15;

using Samples = std::vector<float>;

// `seconds` of interleaved frames, each channel's sample given by the
// function of (frame, channel).
Samples Frames(double seconds, int channels, const std::function<float(size_t, int)>& sample) {
  const size_t frames = static_cast<size_t>(seconds * Rate);
  Samples samples;
  for (size_t frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) samples.push_back(sample(frame, channel));
  }
  return samples;
}

float Sine(size_t frame, double frequency, float amplitude) {
  return amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * static_cast<double>(frame) / Rate));
}

// Runs the samples through a fresh limiter in blocks of uneven size, as an
// audio device asks for them.
Samples Limited(const Samples& input, int channels, MixLimiter* limiter = nullptr) {
  MixLimiter own(Ceiling, Attack, Release);
  MixLimiter& used = limiter ? *limiter : own;
  used.Configure(Rate, channels);
  Samples output = input;
  const size_t blocks[] = {1024, 1, 333, 4096};
  const size_t frameSize = static_cast<size_t>(channels);
  for (size_t start = 0, block = 0; start < output.size(); ++block) {
    const size_t count = std::min(blocks[block % std::size(blocks)] * frameSize, output.size() - start);
    used.Process(output.data() + start, count);
    start += count;
  }
  return output;
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(MixLimiterTest, ASignalBelowTheCeilingPassesUnchangedOnlyLate) {
  const Samples input = Frames(1.0, 2, [](size_t frame, int channel) {
    return Sine(frame, channel ? 440.0 : 97.0, 0.85f);
  });
  MixLimiter limiter(Ceiling, Attack, Release);
  const Samples output = Limited(input, 2, &limiter);
  const size_t delay = limiter.Delay() * 2;
  EXPECT_NEAR(static_cast<double>(limiter.Delay()), Attack * Rate, 2.0);
  ASSERT_EQ(output.size(), input.size());
  EXPECT_TRUE(std::all_of(output.begin(), output.begin() + static_cast<std::ptrdiff_t>(delay),
                          [](float s) { return s == 0.0f; }));
  EXPECT_TRUE(std::equal(output.begin() + static_cast<std::ptrdiff_t>(delay), output.end(), input.begin()));
}

struct LoudCase {
  const char* name;
  int channels;
  std::function<float(size_t, int)> sample;
};

// Sixteen full-scale sounds at once reach about 16: whatever comes in, no
// sample leaves above the ceiling (but for the rounding of single floats),
// and the loud part stays close to it.
TEST(MixLimiterTest, NoSampleLeavesAboveTheCeiling) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> noise(-12.0f, 12.0f);
  const LoudCase cases[] = {
      {"sine at 16 times full scale", 2, [](size_t frame, int) { return Sine(frame, 220.0, 16.0f); }},
      {"one channel loud, the other quiet", 2,
       [](size_t frame, int channel) { return Sine(frame, 1000.0, channel ? 0.2f : 3.0f); }},
      {"loud noise, mono", 1, [&](size_t, int) { return noise(random); }},
      {"a lone spike in quiet", 2, [](size_t frame, int) { return frame == 20000 ? -40.0f : 0.1f; }},
      {"a step from quiet to loud", 6, [](size_t frame, int) { return frame < 10000 ? 0.5f : 2.5f; }},
  };
  for (const LoudCase& loud : cases) {
    const Samples output = Limited(Frames(0.7, loud.channels, loud.sample), loud.channels);
    EXPECT_LE(Peak(output), Ceiling * (1 + 1e-6f)) << loud.name << ": " << Peak(output) - Ceiling;
    EXPECT_GE(Peak(output), 0.95f * Ceiling) << loud.name;
  }
}

// A burst of four times the ceiling in a steady level: the gain of each
// frame is what came out over what went in, the delay apart.
class MixLimiterGainTest : public ::testing::Test {
 protected:
  static constexpr float Level = 0.5f, Burst = 4 * Ceiling;
  static constexpr size_t BurstStart = Rate / 2, BurstEnd = Rate * 6 / 10;

  void SetUp() override {
    const Samples input = Frames(2.0, 2, [](size_t frame, int channel) {
      const float level = frame >= BurstStart && frame < BurstEnd ? Burst : Level;
      return channel ? -level / 2 : level;  // the right channel at half the left's level
    });
    MixLimiter limiter(Ceiling, Attack, Release);
    output = Limited(input, 2, &limiter);
    delay = limiter.Delay();
    for (size_t frame = 0; frame + delay < input.size() / 2; ++frame) {
      gains.push_back(output[(frame + delay) * 2] / input[frame * 2]);
      rightGains.push_back(output[(frame + delay) * 2 + 1] / input[frame * 2 + 1]);
    }
  }

  Samples output;
  size_t delay = 0;
  std::vector<float> gains, rightGains;  // by input frame
};

TEST_F(MixLimiterGainTest, GlidesDownBeforeTheBurstAndHoldsItAtTheCeiling) {
  const auto beforeTheBurst = gains.begin() + static_cast<std::ptrdiff_t>(BurstStart - delay);
  EXPECT_TRUE(std::all_of(gains.begin(), beforeTheBurst, [](float g) { return g == 1.0f; }));
  EXPECT_NEAR(gains[BurstStart], Ceiling / Burst, 1e-5);
  float largestStep = 0;
  for (size_t frame = 1; frame < gains.size(); ++frame) {
    largestStep = std::max(largestStep, std::fabs(gains[frame] - gains[frame - 1]));
  }
  EXPECT_LT(largestStep, (1 - Ceiling / Burst) / 10) << "the gain jumps";
}

TEST_F(MixLimiterGainTest, ReleasesSlowlyBackToTheFullLevel) {
  EXPECT_LT(gains[BurstEnd + Rate / 20], 0.9f);  // 50 ms after
  EXPECT_GT(gains[BurstEnd + Rate * 6 / 5], 0.999f);  // 1.2 s after
}

TEST_F(MixLimiterGainTest, BothChannelsGetTheSameGain) {
  for (size_t frame = 0; frame < gains.size(); frame += 97) ASSERT_NEAR(rightGains[frame], gains[frame], 1e-6) << frame;
}

}  // namespace
}  // namespace corvane
