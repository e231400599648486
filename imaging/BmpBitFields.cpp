/*
 * Turns bitmap pixels laid out by arbitrary masks into 32-bit ARGB. DecodeBitFields loads each
 * pixel as a 16- or 32-bit word, lets one Channel per mask cut out its bits and scale them to
 * 0..255, and packs alpha, red, green and blue into the target's row.
 */
#include "imaging/BmpBitFields.h"

#include <bit>
#include <cstring>

namespace corvane {
namespace {

// One channel's place in the pixel and the scaling of its value to 8 bits.
class Channel {
 public:
  Channel(uint32_t mask, uint32_t absent)
      : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), bits_(std::bit_width(mask >> shift_)), absent_(absent) {}

  uint32_t Of(uint32_t pixel) const {
    if (bits_ == 0) return absent_;
    const uint32_t value = (pixel & mask_) >> shift_;
    if (bits_ >= 8) return value >> (bits_ - 8);
    // A 6-bit 32 becomes 32 * 255 / 63 = 129; the maximum 63 becomes 255.
    return value * 255 / ((1u << bits_) - 1);
  }

 private:
  uint32_t mask_;
  int shift_;
  int bits_;
  uint32_t absent_;  // the value of a channel without a mask
};

uint32_t LoadPixel(const uint8_t* row, int x, int bytes) {
  // Any size other than 2 bytes is read as 4; memcpy takes the bytes in the machine's order and
  // needs no alignment.
  if (bytes == 2) {
    uint16_t value;
    std::memcpy(&value, row + 2 * x, 2);
    return value;
  }
  uint32_t value;
  std::memcpy(&value, row + 4 * x, 4);
  return value;
}

}  // namespace

void DecodeBitFields(const ImageData& stored, const BitFieldMasks& masks, ImageData& target) {
  const Channel red(masks.red, 0);
  const Channel green(masks.green, 0);
  const Channel blue(masks.blue, 0);
  const Channel alpha(masks.alpha, 255);
  const int bytes = stored.GetBytesPerPixel();
  for (int y = 0; y < stored.GetHeight(); ++y) {
    const uint8_t* in = stored.GetLine(y);
    uint8_t* out = target.GetLine(y);
    for (int x = 0; x < stored.GetWidth(); ++x) {
      const uint32_t pixel = LoadPixel(in, x, bytes);
      // The whole pixel is read before its 4 bytes are written at the same offset, which is what
      // lets target be stored itself for 32-bit pixels.
      const uint32_t argb = alpha.Of(pixel) << 24 | red.Of(pixel) << 16 | green.Of(pixel) << 8 | blue.Of(pixel);
      std::memcpy(out + 4 * x, &argb, 4);
    }
  }
}

}  // namespace corvane
