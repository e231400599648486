#pragma once
// Per-channel arithmetic on 0xAARRGGBB colours used by the blending copies.
// The two the drawing loops call per pixel are inline.
#include <cstdint>

namespace corvane {

namespace colour_math {
// The four channels of a and b through `channel`, packed again.
// Written out channel by channel: constant shifts keep the drawing loops
// free of a loop per pixel.
template <class Channel>
inline uint32_t PerChannel(uint32_t a, uint32_t b, Channel channel) {
  return channel(a & 0xFF, b & 0xFF) | channel((a >> 8) & 0xFF, (b >> 8) & 0xFF) << 8 |
         channel((a >> 16) & 0xFF, (b >> 16) & 0xFF) << 16 | channel(a >> 24, b >> 24) << 24;
}
}  // namespace colour_math

// Each channel (alpha too) A * C / 255, truncated. 0xFFFFFFFF on either side
// gives the other colour unchanged.
inline uint32_t ModulateColour(uint32_t a, uint32_t c) {
  // x * y * 0x8081 >> 23 is x * y / 255 truncated for channels 0..255, so
  // 255 on one side gives the other channel exactly: white needs no test.
  return colour_math::PerChannel(a, c, [](uint32_t x, uint32_t y) { return (x * y * 0x8081u) >> 23; });
}
// Each channel (alpha * A + (255 - alpha) * B) / 255; alpha 0 gives B,
// 255 gives A.
uint32_t BlendColour(uint32_t a, uint32_t b, int alpha);
// Each channel A + B, capped at 255.
inline uint32_t AddColour(uint32_t a, uint32_t b) {
  return colour_math::PerChannel(a, b, [](uint32_t x, uint32_t y) { return x + y > 255 ? 255u : x + y; });
}

}  // namespace corvane
