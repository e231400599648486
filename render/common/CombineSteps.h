#pragma once
// The per-pixel combinations of the blending copies (see ArgbStep).
#include <cstdint>

#include "render/common/PixelRoutines.h"

namespace corvane {

// Constant alpha blend; identical pixels are left.
uint32_t AlphaStep(uint32_t source, uint32_t destination, const ArgbStep& step, int sourceX);
// Source times colour, added to the destination with saturation.
uint32_t AdditiveStep(uint32_t source, uint32_t destination, const ArgbStep& step, int sourceX);
// Source times colour.
uint32_t ColorizedStep(uint32_t source, uint32_t destination, const ArgbStep& step, int sourceX);
// Source times colour, blended over the destination by the alpha that gives.
uint32_t ColorizedBlendStep(uint32_t source, uint32_t destination, const ArgbStep& step, int sourceX);
// Source times colour, blended by the alpha byte of the source column.
uint32_t MaskedStep(uint32_t source, uint32_t destination, const ArgbStep& step, int sourceX);

}  // namespace corvane
