// Conversions from R8G8B8, X8R8G8B8 and A8R8G8B8. The 24-bit codec loads
// 0x00RRGGBB, so most rules serve both widths; keys compare the low 24 bits.
#include "imaging/PixelRows.h"

namespace corvane::pixel {
namespace {

uint32_t To555(uint32_t p, const ConversionJob&) { return Pack555(p); }
uint32_t To565(uint32_t p, const ConversionJob&) { return Pack565(p); }
uint32_t ForceOpaque(uint32_t p, const ConversionJob&) { return p | kOpaque; }
// Key pixels keep their colour with alpha 0, others get alpha 255.
uint32_t KeyToAlpha(uint32_t p, const ConversionJob& job) { return (p & kRgbMask) | (job.IsKey(p) ? 0 : kOpaque); }

// R8G8B8 to A1R5G5B5 compares the reduced colour with key555, key or not.
uint32_t RgbToA1(uint32_t p, const ConversionJob& job) {
  const uint32_t c = Pack555(p);
  return c == job.key555 ? c : c | kBit15;
}
// 32-bit to A1R5G5B5: the source alpha is not looked at.
uint32_t ArgbToA1(uint32_t p, const ConversionJob& job) { return job.IsKey(p) ? Pack555(p) : Pack555(p) | kBit15; }
uint32_t XrgbToA8(uint32_t p, const ConversionJob& job) { return job.IsKey(p) ? 0 : 255; }
uint32_t XrgbTo4444(uint32_t p, const ConversionJob& job) { return job.IsKey(p) ? Pack444(p) : Pack444(p) | 0xF000; }

// A8R8G8B8 sources (the first row is only reached with a key).
uint32_t RekeyArgb(uint32_t p, const ConversionJob& job) { return job.IsKey(p) ? p & kRgbMask : p; }
uint32_t ArgbToA8(uint32_t p, const ConversionJob& job) { return job.IsKey(p) ? 0 : Alpha(p); }
uint32_t ArgbTo4444(uint32_t p, const ConversionJob&) { return (Alpha(p) >> 4) << 12 | Pack444(p); }

constexpr ConversionEntry kTable[] = {
    {IF_R8G8B8, IF_R5G6B5, Map<Px24, Px16, To565>},
    {IF_R8G8B8, IF_X1R5G5B5, Map<Px24, Px16, To555>},
    {IF_R8G8B8, IF_A1R5G5B5, Map<Px24, Px16, RgbToA1>},
    {IF_R8G8B8, IF_X8R8G8B8, Map<Px24, Px32, ForceOpaque>},
    {IF_R8G8B8, IF_A8R8G8B8, Map<Px24, Px32, KeyToAlpha>},
    {IF_X8R8G8B8, IF_A8R8G8B8, Map<Px32, Px32, KeyToAlpha>},
    {IF_X8R8G8B8, IF_R8G8B8, Map<Px32, Px24, Same>},
    {IF_X8R8G8B8, IF_A1R5G5B5, Map<Px32, Px16, ArgbToA1>},
    {IF_X8R8G8B8, IF_X1R5G5B5, Map<Px32, Px16, To555>},
    {IF_X8R8G8B8, IF_R5G6B5, Map<Px32, Px16, To565>},
    {IF_X8R8G8B8, IF_A8, Map<Px32, Px8, XrgbToA8>},
    {IF_X8R8G8B8, IF_A4R4G4B4, Map<Px32, Px16, XrgbTo4444>},
    {IF_A8R8G8B8, IF_A8R8G8B8, Map<Px32, Px32, RekeyArgb>},
    {IF_A8R8G8B8, IF_R8G8B8, Map<Px32, Px24, Same>},
    {IF_A8R8G8B8, IF_A1R5G5B5, Map<Px32, Px16, ArgbToA1>},
    {IF_A8R8G8B8, IF_X1R5G5B5, Map<Px32, Px16, To555>},
    {IF_A8R8G8B8, IF_R5G6B5, Map<Px32, Px16, To565>},
    {IF_A8R8G8B8, IF_A8, Map<Px32, Px8, ArgbToA8>},
    {IF_A8R8G8B8, IF_A4R4G4B4, Map<Px32, Px16, ArgbTo4444>},
};

}  // namespace

std::span<const ConversionEntry> Conversions24And32Bit() { return kTable; }

}  // namespace corvane::pixel
