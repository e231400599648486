// Conversions from the 8-bit alpha format: alpha becomes white of that
// opacity, or a fixed colour where alpha is nonzero.
#include "imaging/PixelRows.h"

namespace corvane::pixel {
namespace {

uint32_t WhiteWithAlpha(uint32_t a, const ConversionJob&) { return a << 24 | kRgbMask; }
uint32_t AlphaTo555(uint32_t a, const ConversionJob&) { return a ? 0x7FFF : 0; }
uint32_t AlphaTo565(uint32_t a, const ConversionJob&) { return a ? 0xF81F : 0; }

constexpr ConversionEntry kTable[] = {
    {IF_A8, IF_A8R8G8B8, Map<Px8, Px32, WhiteWithAlpha>},
    {IF_A8, IF_A8, Map<Px8, Px8, Same>},  // only reached with a key: a plain copy
    {IF_A8, IF_X1R5G5B5, Map<Px8, Px16, AlphaTo555>},
    {IF_A8, IF_R5G6B5, Map<Px8, Px16, AlphaTo565>},
};

}  // namespace

std::span<const ConversionEntry> ConversionsA8() { return kTable; }

}  // namespace corvane::pixel
