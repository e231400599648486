#include "render/common/ColourMath.h"

namespace corvane {
namespace {

template <class Channel>
uint32_t PerChannel(uint32_t a, uint32_t b, Channel channel) {
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) result |= channel((a >> shift) & 0xFF, (b >> shift) & 0xFF) << shift;
  return result;
}

}  // namespace

uint32_t ModulateColour(uint32_t a, uint32_t c) {
  if (a == 0xFFFFFFFFu) return c;
  if (c == 0xFFFFFFFFu) return a;
  return PerChannel(a, c, [](uint32_t x, uint32_t y) { return x * y / 255; });
}

uint32_t BlendColour(uint32_t a, uint32_t b, int alpha) {
  if (alpha <= 0) return b;
  if (alpha >= 255) return a;
  const uint32_t weight = static_cast<uint32_t>(alpha);
  return PerChannel(a, b, [weight](uint32_t x, uint32_t y) { return (weight * x + (255 - weight) * y) / 255; });
}

uint32_t AddColour(uint32_t a, uint32_t b) {
  return PerChannel(a, b, [](uint32_t x, uint32_t y) { return x + y > 255 ? 255u : x + y; });
}

}  // namespace corvane
