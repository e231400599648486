#pragma once
// Helpers shared by the image file formats: a whole file held in memory,
// the checks and the storage of a picture a file declares, pixel rows in file
// order, little-endian header fields and the result of a load.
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
  // True once a read or skip has gone beyond the end: some of the bytes it
  // asked for were not in the file.
  bool PastEnd() const { return position_ > bytes_.size(); }
  // Bytes of the file from `position` to its end; 0 past the end.
  uint64_t HeldFrom(uint64_t position) const { return position < bytes_.size() ? bytes_.size() - position : 0; }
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

// The most pixels a loaded picture may have: 64 megapixels, 8192 x 8192,
// which take 256 MB at 32 bits per pixel. Far above any picture the game
// draws, and it keeps a header from asking for gigabytes.
constexpr int64_t kMaxPicturePixels = int64_t{64} * 1024 * 1024;

// False, with an error line naming `path`, for a width x height picture above
// kMaxPicturePixels. Sides below 1 are left to ImageData to refuse.
bool WithinPictureBudget(const std::string& path, int64_t width, int64_t height);

// Makes zeroed storage for the picture a file declares, as ImageData's
// CreateData does, after two checks that each log an error line naming `path`
// and give false: the picture must be within kMaxPicturePixels, and the
// `held` bytes the file has for pixels must cover the `needed` bytes its
// pixel data takes at the least. Every loader makes its pictures here, so
// nothing is allocated for a size that the checks refuse. `needed` is 0 for
// data whose length is only known once decoded.
bool CreatePicture(ImageData& image, const std::string& path, int width, int height, ImageFormat format,
                   uint64_t needed = 0, uint64_t held = 0);

// Logs the error line of a picture in `path` whose run-length data ends
// before the image's last pixel.
void LogRunLengthCutShort(const std::string& path, const ImageData& image);

// Row `fileRow` of a file's pixel rows as an image row: files store their rows
// bottom-up unless marked top-down. Rows past the image give -1.
int ImageRowOf(int64_t fileRow, int height, bool topDown);

// Bytes that `height` rows of `width` pixels of `format` take in a file, each
// followed by `padding` bytes but the last, whose padding a file may leave out.
uint64_t RawRowsBytes(ImageFormat format, int64_t width, int64_t height, uint32_t padding);

// Reads the image's rows from the current position, natural pitch bytes per
// row followed by `padding` bytes to skip, in file order. Loaders have checked
// that the file holds RawRowsBytes of them.
void ReadRawRows(ImageFileBytes& file, ImageData& image, bool topDown, uint32_t padding);

// Appends little-endian values, for building file headers.
void AppendWord(std::vector<uint8_t>& bytes, uint16_t value);
void AppendDword(std::vector<uint8_t>& bytes, uint32_t value);

// The image's palette when it has entries, else null.
const Palette* PaletteWithEntries(const ImageData& image);

// A result of one sequence holding one frame: the image, no alpha image.
std::unique_ptr<LoadResult> SingleImageResult(std::unique_ptr<ImageData> image);

}  // namespace corvane
