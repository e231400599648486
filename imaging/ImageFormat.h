#pragma once
// Pixel format codes. The numbers cross the plug-in boundary (renderers map
// them to their device formats), so they are fixed.
#include <cstdint>

namespace corvane {

enum ImageFormat : int32_t {
  IF_NONE = 0,
  IF_P8 = 1,
  IF_A1R5G5B5 = 2,
  IF_X1R5G5B5 = 3,
  IF_R5G6B5 = 4,
  IF_R8G8B8 = 5,
  IF_X8R8G8B8 = 6,
  IF_A8R8G8B8 = 7,
  IF_A8 = 8,
  IF_A4R4G4B4 = 9,
  IF_P4 = 11,
  IF_P1 = 12,
  IF_P2 = 13,
};

// Bits one pixel takes: 15 for IF_X1R5G5B5, 4/2/1 for the sub-byte palette
// formats, 0 for IF_NONE and unknown codes.
int GetBitsPerPixel(ImageFormat format);
// Whole bytes per pixel; 0 for the sub-byte formats and unknown codes.
int GetBytesPerPixel(ImageFormat format);
// Least number of bytes one row of `width` pixels needs (IF_P2 packs four
// pixels per byte); 0 for unknown codes and for widths below 1. Computed in
// 64 bits, so a huge width never wraps.
int64_t GetNaturalPitch(ImageFormat format, int64_t width);
// 1, 2, 4, 8, 15, 16, 24, 32 bits to the matching format; anything else IF_NONE.
ImageFormat FormatFromDepth(int bits);
// True for the formats that carry alpha: A1R5G5B5, A8R8G8B8, A8, A4R4G4B4.
bool FormatHasAlpha(ImageFormat format);

}  // namespace corvane
