/*
 * Holds a whole image file in memory and reads bytes and little-endian fields from it, with zeros
 * past the end while the position keeps counting so that PastEnd can tell a short file. Loaders
 * check a declared picture through WithinPictureBudget and CreatePicture before any pixel storage
 * exists, then place rows through ImageRowOf and ReadRawRows; AppendWord and AppendDword build
 * headers for saving.
 */
#include "imaging/FormatSupport.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>
#include <limits>
#include <utility>

#include "base/Log.h"
#include "imaging/ImageData.h"
#include "imaging/Palette.h"
#include "text/DiskFile.h"

namespace corvane {

bool ImageFileBytes::Load(const std::string& path) {
  DiskFile file;
  if (!file.Open(path, FILE_READ)) return false;
  // The count is capped at the uint32_t that DiskFile's Read takes; the second resize keeps only
  // the bytes Read reports, so Size is what was actually read.
  const uint64_t size = std::min<uint64_t>(file.GetSize(), std::numeric_limits<uint32_t>::max());
  bytes_.resize(size);
  bytes_.resize(file.Read(bytes_.data(), static_cast<uint32_t>(size)));
  position_ = 0;
  return true;
}

uint8_t ImageFileBytes::Byte() {
  uint8_t value = 0;
  Read(&value, 1);
  return value;
}

uint16_t ImageFileBytes::Word() {
  uint8_t b[2];
  Read(b, 2);
  // Low byte first: the bytes 0x34, 0x12 give 0x1234.
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t ImageFileBytes::Dword() {
  uint8_t b[4];
  Read(b, 4);
  // The top byte is widened to uint32_t before its shift by 24, so a byte of 0x80 or more never
  // lands in an int's sign bit.
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

void ImageFileBytes::Read(uint8_t* out, size_t count) {
  // AtEnd is tested first so the subtraction never wraps when the position is beyond the buffer.
  const uint64_t available = AtEnd() ? 0 : bytes_.size() - position_;
  const size_t copied = static_cast<size_t>(std::min<uint64_t>(count, available));
  if (copied > 0) std::memcpy(out, bytes_.data() + position_, copied);
  std::memset(out + copied, 0, count - copied);
  // The position moves by the whole count even past the end: with 10 bytes held and position 8,
  // reading 4 copies 2, zeroes 2 and leaves position 12, so PastEnd turns true.
  position_ += count;
}

bool WithinPictureBudget(const std::string& path, int64_t width, int64_t height) {
  // The product is taken in int64_t, so 65535 x 65535 cannot overflow; 8192 x 8193 is 67117056
  // pixels, above 67108864, and is refused.
  if (width < 1 || height < 1 || width * height <= kMaxPicturePixels) return true;
  LogError("%s: %" PRId64 " x %" PRId64 " pixels is too large a picture (at most %" PRId64 " pixels)", path.c_str(),
           width, height, kMaxPicturePixels);
  return false;
}

bool CreatePicture(ImageData& image, const std::string& path, int width, int height, ImageFormat format,
                   uint64_t needed, uint64_t held) {
  if (!WithinPictureBudget(path, width, height)) return false;
  if (needed > held) {
    LogError("%s: %d x %d pixels need at least %" PRIu64 " bytes, the file holds %" PRIu64, path.c_str(), width, height,
             needed, held);
    return false;
  }
  return image.CreateData(width, height, format);
}

void LogRunLengthCutShort(const std::string& path, const ImageData& image) {
  LogError("%s: run-length data ends before the last of %d x %d pixels", path.c_str(), image.GetWidth(),
           image.GetHeight());
}

int ImageRowOf(int64_t fileRow, int height, bool topDown) {
  if (fileRow < 0 || fileRow >= height) return -1;
  // Bottom-up files store the last image row first: with height 4, file row 0 is image row 3.
  return static_cast<int>(topDown ? fileRow : height - 1 - fileRow);
}

uint64_t RawRowsBytes(ImageFormat format, int64_t width, int64_t height, uint32_t padding) {
  if (height < 1) return 0;
  const auto rowBytes = static_cast<uint64_t>(GetNaturalPitch(format, width));
  // With a natural pitch of 9, 2 rows and padding 3 this gives 9 * 2 + 3 = 21 bytes.
  return rowBytes * static_cast<uint64_t>(height) + uint64_t{padding} * static_cast<uint64_t>(height - 1);
}

void ReadRawRows(ImageFileBytes& file, ImageData& image, bool topDown, uint32_t padding) {
  const int height = image.GetHeight();
  const auto rowBytes = static_cast<size_t>(image.GetNaturalPitch());
  for (int row = 0; row < height; ++row) {
    file.Read(image.GetLine(ImageRowOf(row, height, topDown)), rowBytes);
    // Padding after the last row is skipped too, which only moves the position.
    file.Skip(padding);
  }
}

void AppendWord(std::vector<uint8_t>& bytes, uint16_t value) {
  bytes.push_back(static_cast<uint8_t>(value));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendDword(std::vector<uint8_t>& bytes, uint32_t value) {
  AppendWord(bytes, static_cast<uint16_t>(value));
  AppendWord(bytes, static_cast<uint16_t>(value >> 16));
}

const Palette* PaletteWithEntries(const ImageData& image) {
  const Palette* palette = image.GetPalette();
  return palette && palette->GetCount() > 0 ? palette : nullptr;
}

std::unique_ptr<LoadResult> SingleImageResult(std::unique_ptr<ImageData> image) {
  auto result = std::make_unique<LoadResult>();
  result->sequences.emplace_back().frames.push_back(LoadedFrame{std::move(image), nullptr});
  return result;
}

}  // namespace corvane
