/*
 * Answers size questions about pixel formats from one table indexed by the format code, which Info
 * bounds-checks so that the bit, byte and pitch queries all see {0, 0} for unknown codes. The
 * depth-to-format and alpha tests use explicit lists instead.
 */
#include "imaging/ImageFormat.h"

#include <iterator>

namespace corvane {
namespace {

struct FormatInfo {
  int bits;
  int bytes;
};

// Indexed by format code 0..13; code 10 is no format.
constexpr FormatInfo kFormats[] = {
    {0, 0},  {8, 1}, {16, 2}, {15, 2}, {16, 2}, {24, 3}, {32, 4},
    {32, 4}, {8, 1}, {16, 2}, {0, 0},  {4, 0},  {1, 0},  {2, 0},
};

FormatInfo Info(ImageFormat format) {
  const int code = static_cast<int>(format);
  // Codes outside the table behave like IF_NONE.
  if (code < 0 || code >= static_cast<int>(std::size(kFormats))) return {0, 0};
  return kFormats[code];
}

}  // namespace

int GetBitsPerPixel(ImageFormat format) { return Info(format).bits; }

int GetBytesPerPixel(ImageFormat format) { return Info(format).bytes; }

int64_t GetNaturalPitch(ImageFormat format, int64_t width) {
  const FormatInfo info = Info(format);
  if (width < 1 || info.bits == 0) return 0;
  if (info.bytes > 0) return width * info.bytes;
  // Sub-byte formats have zero whole bytes, so the width rounds up: IF_P4 with width 3 gives 2
  // pixels per byte and (3 + 1) / 2 = 2 bytes.
  const int64_t perByte = 8 / info.bits;
  return (width + perByte - 1) / perByte;
}

ImageFormat FormatFromDepth(int bits) {
  switch (bits) {
    case 1: return IF_P1;
    case 2: return IF_P2;
    case 4: return IF_P4;
    case 8: return IF_P8;
    case 15: return IF_X1R5G5B5;
    case 16: return IF_R5G6B5;
    case 24: return IF_R8G8B8;
    case 32: return IF_X8R8G8B8;
    default: return IF_NONE;
  }
}

bool FormatHasAlpha(ImageFormat format) {
  return format == IF_A1R5G5B5 || format == IF_A8R8G8B8 || format == IF_A8 || format == IF_A4R4G4B4;
}

}  // namespace corvane
