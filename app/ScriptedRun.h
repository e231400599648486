#pragma once
// Settings of a scripted run, read from the environment, so that a run
// driven by a key script plays the same way every time:
//   STACKRAID_FRAME_TIME  seconds each frame counts, e.g. 0.02, in place of
//                         the measured frame time
//   STACKRAID_SEED        the seed of the random numbers in place of the time
// A variable that is unset, empty or not a valid value gives no setting.
#include <optional>

namespace corvane {

constexpr const char* FrameTimeVariable = "STACKRAID_FRAME_TIME";
constexpr const char* SeedVariable = "STACKRAID_SEED";

// A finite number of seconds above 0.
std::optional<double> FixedFrameTimeFromEnvironment();
// A decimal number from 0 to the largest unsigned.
std::optional<unsigned> SeedFromEnvironment();

}  // namespace corvane
