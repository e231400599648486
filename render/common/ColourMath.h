#pragma once
// Per-channel arithmetic on 0xAARRGGBB colours used by the blending copies.
#include <cstdint>

namespace corvane {

// Each channel (alpha too) A * C / 255, truncated. 0xFFFFFFFF on either side
// gives the other colour unchanged.
uint32_t ModulateColour(uint32_t a, uint32_t c);
// Each channel (alpha * A + (255 - alpha) * B) / 255; alpha 0 gives B,
// 255 gives A.
uint32_t BlendColour(uint32_t a, uint32_t b, int alpha);
// Each channel A + B, capped at 255.
uint32_t AddColour(uint32_t a, uint32_t b);

}  // namespace corvane
