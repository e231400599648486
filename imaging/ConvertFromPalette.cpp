// Conversions from the palette formats P8, P4, P2 and P1. The job's colour table
// is the temporary palette (already limited to the source's entry count).
#include "imaging/PixelRows.h"

namespace corvane::pixel {
namespace {

// Returns the table entry as stored; the P8 to X8R8G8B8 row pairs it with the Px32Rgb writer,
// while P4, P2 and P1 to X8R8G8B8 use OpaqueColour instead.
uint32_t Colour(uint32_t index, const ConversionJob& job) { return job.colors[index]; }
// Sets alpha to 255 over the entry's top byte, so whatever the table holds there, palette pixels
// come out opaque.
uint32_t OpaqueColour(uint32_t index, const ConversionJob& job) { return job.colors[index] | kOpaque; }
// Neither packer tests the key, so X1R5G5B5 and R5G6B5 targets come out the same with or without
// one.
uint32_t Colour555(uint32_t index, const ConversionJob& job) { return Pack555(job.colors[index]); }
uint32_t Colour565(uint32_t index, const ConversionJob& job) { return Pack565(job.colors[index]); }

// A key-coloured entry stays transparent (bit 15 clear).
uint32_t Colour1555(uint32_t index, const ConversionJob& job) {
  // Packs before comparing, so the key matches in reduced form: any table colour that reduces to
  // key555 counts, not only an exact match.
  const uint32_t c = Pack555(job.colors[index]);
  return (job.useKey && c == job.key555) ? c : c | kBit15;
}

// Only P8 has an A1R5G5B5 row, so keyed transparency from a palette needs 8-bit indices; P4, P2
// and P1 reach P8 as plain index copies through Same.
constexpr ConversionEntry kTable[] = {
    {IF_P8, IF_A1R5G5B5, Map<Px8, Px16, Colour1555>},
    {IF_P8, IF_X1R5G5B5, Map<Px8, Px16, Colour555>},
    {IF_P8, IF_R5G6B5, Map<Px8, Px16, Colour565>},
    {IF_P8, IF_R8G8B8, Map<Px8, Px24, Colour>},
    {IF_P8, IF_X8R8G8B8, Map<Px8, Px32Rgb, Colour>},
    {IF_P8, IF_A8R8G8B8, Map<Px8, Px32, OpaqueColour>},
    {IF_P4, IF_P8, Map<Px4, Px8, Same>},
    {IF_P4, IF_X1R5G5B5, Map<Px4, Px16, Colour555>},
    {IF_P4, IF_R5G6B5, Map<Px4, Px16, Colour565>},
    {IF_P4, IF_R8G8B8, Map<Px4, Px24, Colour>},
    {IF_P4, IF_X8R8G8B8, Map<Px4, Px32, OpaqueColour>},
    {IF_P4, IF_A8R8G8B8, Map<Px4, Px32, OpaqueColour>},
    {IF_P2, IF_P8, Map<Px2, Px8, Same>},
    {IF_P2, IF_X1R5G5B5, Map<Px2, Px16, Colour555>},
    {IF_P2, IF_R5G6B5, Map<Px2, Px16, Colour565>},
    {IF_P2, IF_R8G8B8, Map<Px2, Px24, Colour>},
    {IF_P2, IF_X8R8G8B8, Map<Px2, Px32, OpaqueColour>},
    {IF_P2, IF_A8R8G8B8, Map<Px2, Px32, OpaqueColour>},
    {IF_P1, IF_P8, Map<Px1, Px8, Same>},
    {IF_P1, IF_X1R5G5B5, Map<Px1, Px16, Colour555>},
    {IF_P1, IF_R5G6B5, Map<Px1, Px16, Colour565>},
    {IF_P1, IF_R8G8B8, Map<Px1, Px24, Colour>},
    {IF_P1, IF_X8R8G8B8, Map<Px1, Px32, OpaqueColour>},
    {IF_P1, IF_A8R8G8B8, Map<Px1, Px32, OpaqueColour>},
};

}  // namespace

// The span views static storage and stays valid for the whole program.
std::span<const ConversionEntry> PaletteConversions() { return kTable; }

}  // namespace corvane::pixel
