#pragma once
// A look-ahead peak limiter for the finished mix, in interleaved float
// frames (full scale 1.0). The output is the input delayed by the attack
// time; over that time the gain glides down to what the loudest sample
// coming up needs, so no output sample exceeds the ceiling (but for float
// rounding, a millionth of it). Afterwards the
// gain climbs back to 1 over the release time. All channels of a frame get
// the same gain, which keeps the stereo image. Until something reaches the
// ceiling, and again once the release has run its course, the gain is
// exactly 1: the samples pass unchanged, only late.
#include <cstddef>
#include <vector>

namespace corvane {

class MixLimiter {
 public:
  MixLimiter(float ceiling, double attackSeconds, double releaseSeconds);

  // Sets the stream's rate and frame size and starts from silence.
  void Configure(int framesPerSecond, int channels);
  // Limits `count` samples (whole frames) in place.
  void Process(float* samples, size_t count);
  // How many frames the output lags behind the input.
  size_t Delay() const { return window_ - 1; }

 private:
  const float ceiling_;
  const double attackSeconds_, releaseSeconds_;
  int channels_ = 0;
  size_t window_ = 1;           // attack length in frames
  double release_ = 1;          // share of the way back to the wanted gain per frame
  std::vector<float> delayed_;  // the last `window_` input frames
  std::vector<float> wanted_;   // per frame: the gain that keeps it at the ceiling
  std::vector<float> held_;     // per frame: the lowest wanted gain ahead, released slowly
  size_t next_ = 0;             // ring position of the oldest frame, where the next goes
  double releasing_ = 1;        // the released gain of the newest frame
};

}  // namespace corvane
