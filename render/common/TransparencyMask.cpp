/*
 * Each public builder chooses a per-pixel classifier returning kOpaque, kPartial or kTransparent
 * and passes it to Build. Build groups equal neighbours of each row into runs and appends that
 * row's record to bytes_. Refusals go through Clear, whose constant false lets a builder return it
 * directly while leaving the mask empty.
 */
#include "render/common/TransparencyMask.h"

#include <limits>

#include "imaging/PixelChannels.h"

namespace corvane {
namespace {

// Appends the run bytes of one run of `length` pixels.
void WriteRun(std::vector<uint8_t>& record, uint8_t type, int length) {
  // A 200-pixel run writes three 63-pixel bytes and then 11. A run of exactly 126 leaves the loop
  // at 63 and writes two bytes.
  for (; length > TransparencyMask::kMaxRun; length -= TransparencyMask::kMaxRun) {
    record.push_back(static_cast<uint8_t>(type | TransparencyMask::kMaxRun));
  }
  if (length > 0) record.push_back(static_cast<uint8_t>(type | length));
}

}  // namespace

bool TransparencyMask::Clear() {
  bytes_.clear();
  width_ = height_ = 0;
  return false;
}

template <class Classify>
bool TransparencyMask::Build(const ImageData& image, Classify classify) {
  // The mask is cleared first, so a refused or repeated build never keeps rows from an earlier
  // image.
  Clear();
  // A row can need one byte per pixel; its count must fit 16 bits.
  if (!image.GetData() || image.GetWidth() > std::numeric_limits<uint16_t>::max()) return false;
  const int w = image.GetWidth();
  std::vector<uint8_t> record;
  for (int y = 0; y < image.GetHeight(); ++y) {
    record.clear();
    int start = 0;
    // Runs are maximal. Classify is called once per pixel, and the inner loop stops at the first
    // pixel that differs.
    while (start < w) {
      const uint8_t type = classify(image, start, y);
      int end = start + 1;
      while (end < w && classify(image, end, y) == type) ++end;
      // A row that is one run takes a single bare type byte, whatever its width: 200 opaque pixels
      // give just 0x00.
      if (start == 0 && end == w)
        record.push_back(type);
      else
        WriteRun(record, type, end - start);
      start = end;
    }
    bytes_.push_back(static_cast<uint8_t>(record.size() & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(record.size() >> 8));
    bytes_.insert(bytes_.end(), record.begin(), record.end());
  }
  width_ = w;
  height_ = image.GetHeight();
  return true;
}

bool TransparencyMask::BuildFromColorKey(const ImageData& image, uint32_t colorKey) {
  // Only the low 24 bits of the key and of each pixel are compared, so alpha bits on either side
  // do not matter.
  const uint32_t key = colorKey & pixel::kRgbMask;
  return Build(image, [key](const ImageData& source, int x, int y) {
    return (source.GetPixel(x, y) & pixel::kRgbMask) == key ? kTransparent : kOpaque;
  });
}

bool TransparencyMask::BuildFromColorKey(const ImageData& image, uint32_t colorKey, const ImageData& alpha) {
  if (alpha.GetFormat() != IF_A8 || alpha.GetWidth() != image.GetWidth() || alpha.GetHeight() != image.GetHeight()) {
    return Clear();
  }
  const uint32_t key = colorKey & pixel::kRgbMask;
  return Build(image, [key, &alpha](const ImageData& source, int x, int y) {
    // The alpha is read one byte per pixel by address, which is why the overload insists on IF_A8
    // at the same size.
    const bool keyed = (source.GetPixel(x, y) & pixel::kRgbMask) == key || *alpha.GetPixelAddress(x, y) == 0;
    return keyed ? kTransparent : kOpaque;
  });
}

bool TransparencyMask::BuildFromAlpha(const ImageData& image) {
  const int bits = image.GetBitsPerPixel();
  if (bits != 8 && bits != 1) return Clear();
  const uint32_t full = bits == 8 ? 255 : 1;
  return Build(image, [bits, full](const ImageData& source, int x, int y) {
    // At 1 bit the pixel's byte is shifted so that x & 7 = 0 reads bit 7. For example, byte 0x60
    // gives 0, 1, 1.
    const uint32_t value =
        bits == 8 ? *source.GetPixelAddress(x, y) : (*source.GetPixelAddress(x, y) >> (7 - (x & 7))) & 1;
    return value == 0 ? kTransparent : value == full ? kOpaque : kPartial;
  });
}

bool TransparencyMask::BuildFromA1R5G5B5(const ImageData& image) {
  if (image.GetFormat() != IF_A1R5G5B5) return Clear();
  return Build(image, [](const ImageData& source, int x, int y) {
    return (source.GetRawPixel(x, y) & pixel::kBit15) ? kOpaque : kTransparent;
  });
}

}  // namespace corvane
