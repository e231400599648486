/*
 * Alpha at or below 0 returns b and at or above 255 returns a, so the weight inside stays 1..254.
 */
#include "render/common/ColourMath.h"

namespace corvane {

uint32_t BlendColour(uint32_t a, uint32_t b, int alpha) {
  if (alpha <= 0) return b;
  if (alpha >= 255) return a;
  const uint32_t weight = static_cast<uint32_t>(alpha);
  return colour_math::PerChannel(a, b,
                                 [weight](uint32_t x, uint32_t y) { return (weight * x + (255 - weight) * y) / 255; });
}

}  // namespace corvane
