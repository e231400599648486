/*
 * Masters a synthesised signal in a fixed order. It runs a one-pole DC blocker, applies a
 * raised-cosine fade with the windowed mean taken out, measures loudness, picks one gain from the
 * loudness and the peak, and rounds to 16-bit. Loudness sends the signal through two Biquad
 * sections, averages the squared samples per block and keeps only the blocks near the loudest.
 */
#include "tools/SoundMastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stackraid::synth {
namespace {

// 20 ms is 882 samples at 44.1 kHz; the last block may be shorter and is averaged over its own
// length.
constexpr double BlockSeconds = 0.02;
// Blocks more than 10 dB below the loudest one are dropped, which is a factor of 0.1 in energy.
constexpr double GateDecibels = 10.0;
constexpr double AttackSeconds = 0.002;
constexpr double ReleaseSeconds = 0.015;
constexpr double DcCutoff = 20.0;

// A second-order filter section with the cookbook (RBJ) designs that the
// K-weighting needs.
class Biquad {
 public:
  static Biquad HighPass(double frequency, double q) {
    const double w = 2.0 * std::numbers::pi * frequency / SampleRate;
    const double c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  }
  static Biquad HighShelf(double frequency, double q, double decibels) {
    const double a = std::pow(10.0, decibels / 40.0);
    const double w = 2.0 * std::numbers::pi * frequency / SampleRate;
    const double c = std::cos(w), alpha = std::sin(w) / (2.0 * q), r = 2.0 * std::sqrt(a) * alpha;
    return Biquad(a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c),
                  a * ((a + 1) + (a - 1) * c - r), (a + 1) - (a - 1) * c + r, 2 * ((a - 1) - (a + 1) * c),
                  (a + 1) - (a - 1) * c - r);
  }

  double Step(double x) {
    // Direct form I. The coefficients are already divided by a0, and the x and y histories carry
    // over from one call to the next.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The fade window: raised-cosine ramps up over the attack and down over the
// release, 1 between. Sounds shorter than both ramps are scaled down in
// proportion to keep the ramps apart.
Signal FadeWindow(size_t length) {
  const double total = static_cast<double>(length) / SampleRate;
  // Example: 441 samples (10 ms) give scale 0.01/0.017 ≈ 0.588, an attack of about 51.9 samples
  // and a release of about 389.1, which together fill the length. The floor of 1 keeps the
  // divisions below from being by zero.
  const double scale = std::min(1.0, total / (AttackSeconds + ReleaseSeconds));
  const double attack = std::max(1.0, AttackSeconds * scale * SampleRate);
  const double release = std::max(1.0, ReleaseSeconds * scale * SampleRate);
  auto ramp = [](double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); };
  Signal window(length);
  for (size_t i = 0; i < length; ++i) {
    const double fromEnd = static_cast<double>(length - 1 - i);
    // Both i = 0 and i = length - 1 give ramp(0) = 0, so the first and last samples become exactly
    // zero.
    window[i] = ramp(static_cast<double>(i) / attack) * ramp(fromEnd / release);
  }
  return window;
}

}  // namespace

double Loudness(const Signal& signal) {
  Biquad rumble = Biquad::HighPass(38.14, 0.5003);
  Biquad presence = Biquad::HighShelf(1681.97, 0.7072, 4.0);
  const size_t block = SampleCount(BlockSeconds);
  std::vector<double> energies;
  for (size_t start = 0; start < signal.size(); start += block) {
    const size_t end = std::min(signal.size(), start + block);
    double sum = 0;
    for (size_t i = start; i < end; ++i) {
      const double weighted = presence.Step(rumble.Step(signal[i]));
      sum += weighted * weighted;
    }
    energies.push_back(sum / static_cast<double>(end - start));
  }
  if (energies.empty()) return 0;
  // Example: a loudest block of energy 0.04 puts the gate at 0.004. The loudest block itself
  // always passes, so counted is at least one.
  const double gate = *std::max_element(energies.begin(), energies.end()) * std::pow(10.0, -GateDecibels / 10.0);
  double sum = 0;
  size_t counted = 0;
  for (double energy : energies) {
    if (energy < gate) continue;
    sum += energy;
    ++counted;
  }
  return std::sqrt(sum / static_cast<double>(counted));
}

std::vector<int16_t> Master(Signal signal) {
  // DC blocker: a one-pole high-pass.
  const double pole = std::exp(-2.0 * std::numbers::pi * DcCutoff / SampleRate);
  double previousIn = 0, previousOut = 0;
  for (double& x : signal) {
    const double out = x - previousIn + pole * previousOut;
    previousIn = x;
    previousOut = out;
    x = out;
  }
  // Fade the ends, taking out the mean that is left in proportion to the
  // window, so the result has no DC and still starts and ends at zero.
  const Signal window = FadeWindow(signal.size());
  double weightedSum = 0, windowSum = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    weightedSum += signal[i] * window[i];
    windowSum += window[i];
  }
  // Dividing by the window's sum makes the sum of (x - mean) * window zero, so the faded output
  // averages to zero. A window that is all zero, as for a single sample, gives a mean of 0.
  const double mean = windowSum > 0 ? weightedSum / windowSum : 0;
  double peak = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    signal[i] = (signal[i] - mean) * window[i];
    peak = std::max(peak, std::abs(signal[i]));
  }
  const double loudness = Loudness(signal);
  // Example: a loudness of 0.05 asks for gain 3.16. With a peak of 0.4 that would reach 1.26, so
  // the gain drops to 0.891/0.4 ≈ 2.23 and the effect ends quieter than the target. Silence gets
  // gain 0.
  double gain = loudness > 0 ? TargetLoudness / loudness : 0;
  if (peak * gain > PeakLimit) gain = PeakLimit / peak;
  std::vector<int16_t> samples(signal.size());
  for (size_t i = 0; i < signal.size(); ++i) samples[i] = static_cast<int16_t>(std::lround(signal[i] * gain * 32767.0));
  return samples;
}

}  // namespace stackraid::synth
