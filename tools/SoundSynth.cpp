/*
 * Per-sample building blocks of the synthesiser. Oscillator, HeldNoise and LowPass keep state
 * between calls, so each one is stepped once per sample, in time order.
 */
#include "tools/SoundSynth.h"

#include <cmath>
#include <numbers>

namespace stackraid::synth {

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

double Glide(double from, double to, double duration, double t) {
  const double progress = t >= duration ? 1.0 : t / duration;
  // Example: Glide(800, 200, 1, 0.5) = 800 * 0.25^0.5 = 400. The ratio to/from needs a nonzero
  // from.
  return from * std::pow(to / from, progress);
}

double Sine(double phase) { return std::sin(2.0 * std::numbers::pi * phase); }

double Harmonics(double phase, int highest, int step) {
  double sum = 0;
  for (int k = 1; k <= highest; k += step) sum += Sine(k * phase) / k;
  return sum;
}

double Oscillator::Step(double frequency) {
  const double phase = phase_;
  phase_ += frequency / SampleRate;
  // The phase before the step is returned, so the first call gives 0. The floor wraps the phase
  // into [0, 1), for negative frequencies too.
  phase_ -= std::floor(phase_);
  return phase;
}

double Noise::Next() {
  // splitmix64: a fixed sequence for a seed, good enough for audio noise.
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits as a fraction in [0, 1), spread over [-1, 1).
  return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
}

double HeldNoise::Next(double hold) {
  // Subtracting hold keeps the fraction: with hold 2.5 the value changes after 3 samples, then
  // after 2, in turn, which averages 2.5.
  if (held_ >= hold) {
    value_ = noise_.Next();
    held_ -= hold;
  }
  held_ += 1;
  return value_;
}

double LowPass::Step(double input, double cutoff) {
  // The coefficient is recomputed on each call because the cutoff may change; 1000 Hz gives about
  // 0.133.
  const double coefficient = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / SampleRate);
  state_ += coefficient * (input - state_);
  return state_;
}

}  // namespace stackraid::synth
