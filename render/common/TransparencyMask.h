#pragma once
// Run-length transparency mask of an image, read by
// ContextDescriptor::CopyAreaCompressed to skip transparent stretches.
//
// One record per image row, top to bottom: a 16-bit little-endian byte count
// N, then N run bytes. A run byte holds the type in bits 7-6 (0x00 opaque,
// 0x40 partial, 0x80 transparent; any byte with bit 7 set reads as
// transparent) and the length in bits 5-0. A single run covering the whole
// row is written with length 0; longer runs are split into 63-pixel runs and
// the remainder.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/ImageData.h"

namespace corvane {

class TransparencyMask {
 public:
  static constexpr uint8_t kOpaque = 0x00;
  static constexpr uint8_t kPartial = 0x40;
  static constexpr uint8_t kTransparent = 0x80;
  static constexpr int kMaxRun = 63;

  // Pixels whose low 24 bits (read as 0xAARRGGBB) equal the key are
  // transparent, all others opaque.
  bool BuildFromColorKey(const ImageData& image, uint32_t colorKey);
  // As above, and pixels whose alpha (an IF_A8 image of the same size) is 0
  // are transparent too: keying an image into an alpha format leaves the
  // key's pixels at alpha 0, whatever colour they get. Builds nothing when
  // the alpha does not fit.
  bool BuildFromColorKey(const ImageData& image, uint32_t colorKey, const ImageData& alpha);
  // An 8-bit or 1-bit image as alpha: 0 transparent, full (255, or 1 for
  // 1-bit) opaque, anything between partial. Other formats build nothing.
  bool BuildFromAlpha(const ImageData& image);
  // IF_A1R5G5B5: bit 15 set opaque, clear transparent. Other formats build
  // nothing.
  bool BuildFromA1R5G5B5(const ImageData& image);

  const uint8_t* GetData() const { return bytes_.empty() ? nullptr : bytes_.data(); }
  size_t GetLength() const { return bytes_.size(); }
  // The size of the image the mask was built from.
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

 private:
  template <class Classify>
  bool Build(const ImageData& image, Classify classify);
  // Forgets the mask; always false, for the refusals.
  bool Clear();

  std::vector<uint8_t> bytes_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace corvane
