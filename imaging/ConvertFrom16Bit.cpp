// Conversions from the 16-bit formats A1R5G5B5, X1R5G5B5 and R5G6B5. Keys
// are compared in reduced form (key555, key565).
#include "imaging/PixelRows.h"

namespace corvane::pixel {
namespace {

bool IsKey555(uint32_t p, const ConversionJob& job) { return (p & 0x7FFF) == job.key555; }

// A1R5G5B5 sources (the first row is only reached with a key).
uint32_t RekeyA1(uint32_t p, const ConversionJob& job) { return IsKey555(p, job) ? 0 : p | kBit15; }
uint32_t ClearKey555(uint32_t p, const ConversionJob& job) { return IsKey555(p, job) ? 0 : p; }
uint32_t A1To565(uint32_t p, const ConversionJob& job) {
  return (!(p & kBit15) || IsKey555(p, job)) ? 0 : Rgb555To565(p);
}
// The colour expanded; transparent pixels, and key pixels with a key, keep
// their colour with alpha 0.
uint32_t A1ToArgb(uint32_t p, const ConversionJob& job) {
  const bool opaque = (p & kBit15) != 0 && !(job.useKey && IsKey555(p, job));
  return Expand555(p) | (opaque ? kOpaque : 0);
}

// X1R5G5B5 sources.
uint32_t X1ToA1(uint32_t p, const ConversionJob& job) { return (job.useKey && IsKey555(p, job)) ? p : p | kBit15; }
uint32_t X1To565(uint32_t p, const ConversionJob&) { return Rgb555To565(p); }
uint32_t X1ToRgb(uint32_t p, const ConversionJob&) { return Expand555(p); }
uint32_t X1ToArgb(uint32_t p, const ConversionJob&) { return Expand555(p) | kOpaque; }
uint32_t X1To4444(uint32_t p, const ConversionJob&) {
  return 0xF000 | (Red5(p) >> 1) << 8 | (Green5(p) >> 1) << 4 | Blue5(p) >> 1;
}

// With a key, a pixel whose whole word is the key only gets 0 in its first
// byte (blue); the rest of the target pixel stays as it was.
void X1ToKeyed32(const ConversionJob& job) {
  VisitPixels<Px16>(job, [](uint32_t p, uint8_t* row, int c, const ConversionJob& local) {
    if (p == local.key555) {
      row[4 * c] = 0;
    } else {
      Px32::Store(row, c, Expand555(p) | kOpaque);
    }
  });
}
void X1ToX8(const ConversionJob& job) { job.useKey ? X1ToKeyed32(job) : Map<Px16, Px32Rgb, X1ToRgb>(job); }
void X1ToA8(const ConversionJob& job) { job.useKey ? X1ToKeyed32(job) : Map<Px16, Px32, X1ToArgb>(job); }

// R5G6B5 sources.
uint32_t R565To555(uint32_t p, const ConversionJob&) { return Rgb565To555(p); }
uint32_t R565ToA1(uint32_t p, const ConversionJob& job) {
  return (job.useKey && p == job.key565) ? 0 : Rgb565To555(p) | kBit15;
}

constexpr ConversionEntry kTable[] = {
    {IF_A1R5G5B5, IF_A1R5G5B5, Map<Px16, Px16, RekeyA1>},
    {IF_A1R5G5B5, IF_X1R5G5B5, Map<Px16, Px16, ClearKey555>},
    {IF_A1R5G5B5, IF_R5G6B5, Map<Px16, Px16, A1To565>},
    {IF_A1R5G5B5, IF_R8G8B8, Map<Px16, Px24, X1ToRgb>},
    {IF_A1R5G5B5, IF_X8R8G8B8, Map<Px16, Px32, X1ToArgb>},
    {IF_A1R5G5B5, IF_A8R8G8B8, Map<Px16, Px32, A1ToArgb>},
    {IF_X1R5G5B5, IF_A1R5G5B5, Map<Px16, Px16, X1ToA1>},
    {IF_X1R5G5B5, IF_X1R5G5B5, Map<Px16, Px16, ClearKey555>},
    {IF_X1R5G5B5, IF_R5G6B5, Map<Px16, Px16, X1To565>},
    {IF_X1R5G5B5, IF_R8G8B8, Map<Px16, Px24, X1ToRgb>},
    {IF_X1R5G5B5, IF_X8R8G8B8, X1ToX8},
    {IF_X1R5G5B5, IF_A8R8G8B8, X1ToA8},
    {IF_X1R5G5B5, IF_A4R4G4B4, Map<Px16, Px16, X1To4444>},
    {IF_R5G6B5, IF_X1R5G5B5, Map<Px16, Px16, R565To555>},
    {IF_R5G6B5, IF_A1R5G5B5, Map<Px16, Px16, R565ToA1>},
};

}  // namespace

std::span<const ConversionEntry> Conversions16Bit() { return kTable; }

}  // namespace corvane::pixel
