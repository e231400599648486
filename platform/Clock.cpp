/*
 * Reads std::chrono's steady clock as seconds or milliseconds, and sleeps.
 */
#include <chrono>
#include <thread>

#include "platform/System.h"

namespace platform {

double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

uint32_t TickCount() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  // Cut to 32 bits, so the count wraps after 2^32 ms, about 49.7 days.
  return static_cast<uint32_t>(ms.count());
}

void SleepMicroseconds(int64_t microseconds) {
  // Zero or less returns at once.
  if (microseconds > 0) std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

}  // namespace platform
