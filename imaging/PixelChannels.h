#pragma once
// Channel arithmetic shared by the conversions. Colours are 0xAARRGGBB (or
// 0x00RRGGBB); 16-bit words hold 5-5-5 (bit 15 alpha or unused) or 5-6-5.
// All divisions truncate.
#include <cstdint>

namespace corvane::pixel {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kRgbMask = 0x00FFFFFFu;
constexpr uint32_t kBit15 = 0x8000u;

constexpr uint32_t Alpha(uint32_t c) { return c >> 24; }
constexpr uint32_t Red(uint32_t c) { return (c >> 16) & 0xFF; }
constexpr uint32_t Green(uint32_t c) { return (c >> 8) & 0xFF; }
constexpr uint32_t Blue(uint32_t c) { return c & 0xFF; }

constexpr uint32_t Red5(uint32_t p) { return (p >> 10) & 0x1F; }
constexpr uint32_t Green5(uint32_t p) { return (p >> 5) & 0x1F; }
constexpr uint32_t Blue5(uint32_t p) { return p & 0x1F; }

constexpr uint32_t Expand5(uint32_t v) { return v * 255 / 31; }
constexpr uint32_t Expand6(uint32_t v) { return v * 255 / 63; }
constexpr uint32_t Widen5To6(uint32_t g) { return (g * 63 + 15) / 31; }

constexpr uint32_t Pack555(uint32_t c) { return (Red(c) >> 3) << 10 | (Green(c) >> 3) << 5 | Blue(c) >> 3; }
constexpr uint32_t Pack565(uint32_t c) { return (Red(c) >> 3) << 11 | (Green(c) >> 2) << 5 | Blue(c) >> 3; }
// Red, green, blue reduced to 4 bits each in A4R4G4B4 positions, alpha 0.
constexpr uint32_t Pack444(uint32_t c) { return (Red(c) >> 4) << 8 | (Green(c) >> 4) << 4 | Blue(c) >> 4; }

// 5-5-5 word to 5-6-5 (green widened) and back (green shifted right by 1).
constexpr uint32_t Rgb555To565(uint32_t p) { return Red5(p) << 11 | Widen5To6(Green5(p)) << 5 | Blue5(p); }
constexpr uint32_t Rgb565To555(uint32_t p) { return ((p >> 11) & 0x1F) << 10 | ((p >> 6) & 0x1F) << 5 | (p & 0x1F); }
// 5-5-5 word to 0x00RRGGBB, each channel expanded to 8 bits.
constexpr uint32_t Expand555(uint32_t p) {
  return Expand5(Red5(p)) << 16 | Expand5(Green5(p)) << 8 | Expand5(Blue5(p));
}

// A 0x00RRGGBB colour key reduced to the 16-bit formats.
constexpr uint32_t Key555(uint32_t key) { return ((key >> 9) & 0x7C00) | ((key >> 6) & 0x3E0) | ((key >> 3) & 0x1F); }
constexpr uint32_t Key565(uint32_t key) { return ((key >> 8) & 0xF800) | ((key >> 5) & 0x7E0) | ((key >> 3) & 0x1F); }

}  // namespace corvane::pixel
