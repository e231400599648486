// Building blocks of the sound-effect synthesiser: seeded noise,
// oscillators, exponential glides and a low-pass filter, all in double
// precision at one fixed sample rate. The same program gives the same
// samples on every run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace stackraid::synth {

constexpr int SampleRate = 44100;
using Signal = std::vector<double>;

// The number of samples in `seconds`.
size_t SampleCount(double seconds);

// Renders `seconds` of sound: voice(t) gives the sample at time t (seconds).
template <class Voice>
Signal Render(double seconds, Voice voice) {
  Signal out(SampleCount(seconds));
  for (size_t i = 0; i < out.size(); ++i) out[i] = voice(static_cast<double>(i) / SampleRate);
  return out;
}

// An exponential glide from `from` at t = 0 to `to` at t = duration, then
// holding `to`: how pitches and cutoffs move, evenly in octaves.
double Glide(double from, double to, double duration, double t);

// sin(2 pi phase): a sine with the phase counted in cycles.
double Sine(double phase);

// A band-limited tone: the harmonics 1, 1 + step, 1 + 2 step, ... up to
// `highest`, each at 1/k of the fundamental. Step 2 gives a softened
// square (odd harmonics), step 1 a softened sawtooth.
double Harmonics(double phase, int highest, int step);

// The phase of an oscillator whose frequency may change every sample.
class Oscillator {
 public:
  // The phase in cycles, then one sample's step at `frequency` Hz.
  double Step(double frequency);

 private:
  double phase_ = 0;
};

// White noise in [-1, 1) from a fixed seed (a 64-bit mixing generator, the
// same on every platform, unlike the standard library's distributions).
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed) {}
  double Next();

 private:
  uint64_t state_;
};

// Noise that holds each value for `hold` samples (fractions allowed): the
// longer the hold, the lower and coarser the crunch.
class HeldNoise {
 public:
  explicit HeldNoise(uint64_t seed) : noise_(seed), value_(noise_.Next()) {}
  double Next(double hold);

 private:
  Noise noise_;
  double value_;
  double held_ = 0;  // samples the value has been held
};

// A one-pole low-pass whose cutoff (Hz) may change every sample.
class LowPass {
 public:
  double Step(double input, double cutoff);

 private:
  double state_ = 0;
};

}  // namespace stackraid::synth
