#pragma once
// The file-oriented picture: a bit depth instead of a pixel format, 16-bit
// dimensions, an optional extra data block, and the ability to write itself
// in the IGF layout (kind, depth, count, then the image body).
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class ByteStream;
class GFXPage;
class ImageData;
class Palette;

class Image {
 public:
  Image() = default;
  // From an ImageData of the formats P8, P4, P2, P1, A8, the 16-bit ones,
  // R8G8B8, X8R8G8B8 and A8R8G8B8 (depth 15 for X1R5G5B5, else the bits per
  // pixel). Other formats, and images wider or taller than 65535, are logged
  // and give an empty image.
  explicit Image(const ImageData& source);
  // Same fields, pixels and extra block.
  Image(const Image& other);
  Image& operator=(const Image&) = delete;

  // Resets, stores the fields and allocates zero-filled pixels. False (logged,
  // the image left empty) only when the memory cannot be had.
  bool Create(uint16_t width, uint16_t height, uint8_t depth, uint32_t flags, uint32_t value);
  // Frees pixels and extra block and zeroes every field.
  void Reset();

  // Writes width, height, value and the pixel rows at the stream's position.
  // A missing or closed stream is logged and gives false.
  bool SaveAt(ByteStream* file) const;
  // Writes a single-image IGF file: kind 1, 5 (with extra block), 6 (with
  // palette) or 7 (both).
  bool Save(const std::string& path, bool withExtra, const Palette* palette) const;
  // The same file contents written to an open stream.
  bool SaveTo(ByteStream& file, bool withExtra, const Palette* palette) const;

  // Bytes per pixel of a depth: 8 -> 1, 15/16 -> 2, 24 -> 3, 32 -> 4; other
  // depths are logged and give 0.
  static uint32_t GetFaktor(uint32_t depth);
  // Copies the page rectangle at (x, y) of the image's size into the image
  // (15 and 16 bits count as the same depth). The part outside the page is
  // left as it was. False without a page, for another depth or when nothing
  // of the rectangle lies on the page. Built with the software surfaces.
  bool GetImage(GFXPage* surface, int x, int y);
  // Bytes of one row: width * 2 for depth 15, whole bytes for sub-byte
  // depths, else width * depth / 8.
  static uint32_t RowBytes(uint32_t width, uint32_t depth);

  uint16_t GetWidth() const { return width_; }
  uint16_t GetHeight() const { return height_; }
  uint8_t GetDepth() const { return depth_; }
  uint32_t GetFlags() const { return flags_; }
  uint32_t GetValue() const { return value_; }
  void SetValue(uint32_t value) { value_ = value; }
  uint32_t GetRowBytes() const { return RowBytes(width_, depth_); }

  // Null while the image holds no pixels.
  uint8_t* GetData() { return data_.empty() ? nullptr : data_.data(); }
  const uint8_t* GetData() const { return data_.empty() ? nullptr : data_.data(); }
  size_t GetDataSize() const { return data_.size(); }

  const uint8_t* GetExtra() const { return extra_.empty() ? nullptr : extra_.data(); }
  uint32_t GetExtraSize() const { return static_cast<uint32_t>(extra_.size()); }
  // Replaces the extra block by a copy of `size` bytes (none for size 0).
  void SetExtra(const void* bytes, uint32_t size);

 private:
  uint8_t depth_ = 0;
  std::vector<uint8_t> extra_;
  std::vector<uint8_t> data_;
  uint16_t width_ = 0;
  uint16_t height_ = 0;
  uint32_t flags_ = 0;
  uint32_t value_ = 0;
};

}  // namespace corvane
