#include "plugins/mixer/MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace corvane {

MixLimiter::MixLimiter(float ceiling, double attackSeconds, double releaseSeconds)
    : ceiling_(ceiling), attackSeconds_(attackSeconds), releaseSeconds_(releaseSeconds) {}

void MixLimiter::Configure(int framesPerSecond, int channels) {
  channels_ = std::max(channels, 1);
  window_ = std::max<size_t>(1, static_cast<size_t>(std::lround(attackSeconds_ * framesPerSecond)));
  release_ = 1.0 - std::exp(-1.0 / (releaseSeconds_ * framesPerSecond));
  delayed_.assign(window_ * static_cast<size_t>(channels_), 0.0f);
  wanted_.assign(window_, 1.0f);
  held_.assign(window_, 1.0f);
  next_ = 0;
  releasing_ = 1;
}

// The rings hold the last `window_` frames; the next one goes to `next_`,
// over the oldest. The gain
// of the oldest frame is the mean of the held gains of all of them, and each
// of those is at most the wanted gain of every frame in its own window, the
// oldest included: so the mean is at most what the oldest frame wants.
void MixLimiter::Process(float* samples, size_t count) {
  const size_t channels = static_cast<size_t>(channels_);
  for (size_t start = 0; start + channels <= count; start += channels) {
    float* frame = samples + start;
    float peak = 0;
    for (size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
    wanted_[next_] = peak > ceiling_ ? ceiling_ / peak : 1.0f;

    const double lowest = *std::min_element(wanted_.begin(), wanted_.end());
    releasing_ = lowest <= releasing_ ? lowest : releasing_ + (lowest - releasing_) * release_;
    held_[next_] = static_cast<float>(releasing_);
    const double gain = std::accumulate(held_.begin(), held_.end(), 0.0) / static_cast<double>(window_);

    std::copy_n(frame, channels, delayed_.begin() + static_cast<std::ptrdiff_t>(next_ * channels));
    next_ = (next_ + 1) % window_;
    const float* oldest = delayed_.data() + next_ * channels;
    for (size_t c = 0; c < channels; ++c) frame[c] = static_cast<float>(oldest[c] * gain);
  }
}

}  // namespace corvane
