#pragma once
// Timing for the small benchmark drivers: the best of three rounds, each
// repeating the work for at least a quarter of a second, so that a passing
// load on a shared machine falls out of the figure.
#include <algorithm>
#include <chrono>

namespace corvane::bench {

template <class Work>
double SecondsPerCall(Work work, double minSeconds = 0.25) {
  using Clock = std::chrono::steady_clock;
  double best = 1e9;
  for (int round = 0; round < 3; ++round) {
    int calls = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0;
    do {
      work();
      ++calls;
      elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < minSeconds);
    best = std::min(best, elapsed / calls);
  }
  return best;
}

}  // namespace corvane::bench
