#pragma once
// Helpers shared by the image file formats: a whole file held in memory,
// pixel rows in file order, little-endian header fields and the result of a
// load.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "imaging/Format.h"

namespace corvane {

class Palette;

// The whole of an image file, read through DiskFile, with a read position.
// Reads past the end give zero bytes, as a short file reads, and never touch
// anything outside the buffer.
class ImageFileBytes {
 public:
  // Reads the file; false when it does not open.
  bool Load(const std::string& path);

  uint64_t Size() const { return bytes_.size(); }
  uint64_t Position() const { return position_; }
  // True once the position has reached the end of the file.
  bool AtEnd() const { return position_ >= bytes_.size(); }
  void SeekTo(uint64_t position) { position_ = position; }
  void Skip(uint64_t count) { position_ += count; }

  uint8_t Byte();
  uint16_t Word();
  uint32_t Dword();
  // Copies count bytes to `out` and moves on; bytes past the end are zeros.
  void Read(uint8_t* out, size_t count);

 private:
  std::vector<uint8_t> bytes_;
  uint64_t position_ = 0;
};

// Row `fileRow` of a file's pixel rows as an image row: files store their rows
// bottom-up unless marked top-down. Rows past the image give -1.
int ImageRowOf(int64_t fileRow, int height, bool topDown);

// Reads the image's rows from the current position, natural pitch bytes per
// row followed by `padding` bytes to skip, in file order.
void ReadRawRows(ImageFileBytes& file, ImageData& image, bool topDown, uint32_t padding);

// Appends little-endian values, for building file headers.
void AppendWord(std::vector<uint8_t>& bytes, uint16_t value);
void AppendDword(std::vector<uint8_t>& bytes, uint32_t value);

// The image's palette when it has entries, else null.
const Palette* PaletteWithEntries(const ImageData& image);

// A result of one sequence holding one frame: the image, no alpha image.
std::unique_ptr<LoadResult> SingleImageResult(std::unique_ptr<ImageData> image);

}  // namespace corvane
