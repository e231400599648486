/*
 * Reads the scripted-run settings from environment variables. Each value must parse in full with
 * std::from_chars, so leading spaces, trailing text or a plus sign make the setting absent.
 */
#include "app/ScriptedRun.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace corvane {
namespace {

// The whole text as a number of type T, or nothing.
template <typename T>
std::optional<T> WholeNumber(const char* text) {
  if (!text || !*text) return std::nullopt;
  T value{};
  const char* end = text + std::strlen(text);
  auto [stop, error] = std::from_chars(text, end, value);
  // Setting stop != end rejects partly parsed text such as "0.02s". Out-of-range text such as
  // "1e999" fails through the error code.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> FixedFrameTimeFromEnvironment() {
  std::optional<double> seconds = WholeNumber<double>(std::getenv(FrameTimeVariable));
  // The range check removes zero, negatives, "inf" and "nan", which from_chars itself accepts.
  if (!seconds || !std::isfinite(*seconds) || *seconds <= 0) return std::nullopt;
  return seconds;
}

std::optional<unsigned> SeedFromEnvironment() { return WholeNumber<unsigned>(std::getenv(SeedVariable)); }

}  // namespace corvane
