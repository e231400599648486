#pragma once
// Bitmap pixels laid out by bit-field masks: each channel is the run of bits
// its mask covers, of any width and at any place in a 16- or 32-bit pixel.
#include <cstdint>

#include "imaging/ImageData.h"

namespace corvane {

struct BitFieldMasks {
  uint32_t red = 0;
  uint32_t green = 0;
  uint32_t blue = 0;
  uint32_t alpha = 0;  // 0: the pixels carry no alpha
};

// Rewrites `stored`, an image whose rows hold the file's 16-bit (IF_X1R5G5B5
// or IF_R5G6B5) or 32-bit (IF_X8R8G8B8 or IF_A8R8G8B8) pixels as read, into
// `target`, a prepared image of the same size in IF_X8R8G8B8 or IF_A8R8G8B8.
// Each channel is scaled to 8 bits (narrower ones as v * 255 / max, wider ones
// keep their top 8 bits); without an alpha mask alpha is 255. `target` may be
// `stored` itself when both hold 32-bit pixels.
void DecodeBitFields(const ImageData& stored, const BitFieldMasks& masks, ImageData& target);

}  // namespace corvane
