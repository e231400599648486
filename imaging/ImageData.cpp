/*
 * Keeps one pixel buffer and an optional palette on the heap. Allocate checks sizes through
 * CheckedPitch and takes zero-filled storage that the image owns. SetData attaches caller memory
 * that is never freed here. ReleaseData frees only owned storage and zeroes the sizes. The palette
 * is replaced only by CreateData for palette formats, SetPalette, copying and the destructor.
 * Copies are rebuilt at natural pitch, and assignment builds a copy and then swaps with it.
 */
#include "imaging/ImageData.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "base/Log.h"
#include "imaging/Palette.h"

namespace corvane {
namespace {

// Keeps pitch * height within int32, the type GetDataSize multiplies in.
constexpr int64_t kMaxBytes = std::numeric_limits<int32_t>::max();

// Entries of the fresh palette CreateData attaches, 0 for direct formats.
uint32_t PaletteEntriesFor(ImageFormat format) {
  // Two to the power of the format's bits per pixel.
  switch (format) {
    case IF_P8: return 256;
    case IF_P4: return 16;
    case IF_P2: return 4;
    case IF_P1: return 2;
    default: return 0;
  }
}

}  // namespace

ImageData::ImageData(const ImageData& other) : colorKey(other.colorKey), format(other.format) {
  if (other.palette) palette = new Palette(*other.palette);
  // Allocate with pitch 0 gives the natural pitch, so a source at pitch 16 with natural pitch 12
  // is copied into 12-byte rows. The palette is copied even when there are no pixels.
  if (!other.data || !Allocate("ImageData::ImageData", other.width, other.height, other.format, 0)) return;
  for (int y = 0; y < height; ++y) std::memcpy(GetLine(y), other.GetLine(y), static_cast<size_t>(naturalPitch));
}

ImageData& ImageData::operator=(const ImageData& other) {
  if (this == &other) return *this;
  // The old buffer and palette move into copy and are released by its destructor. An empty source
  // leaves this image empty.
  ImageData copy(other);
  std::swap(data, copy.data);
  std::swap(width, copy.width);
  std::swap(height, copy.height);
  std::swap(pitch, copy.pitch);
  std::swap(naturalPitch, copy.naturalPitch);
  std::swap(colorKey, copy.colorKey);
  std::swap(format, copy.format);
  std::swap(palette, copy.palette);
  std::swap(ownsData, copy.ownsData);
  return *this;
}

ImageData::~ImageData() {
  ReleaseData();
  delete palette;
}

void ImageData::ReleaseData() {
  // Memory attached by SetData has ownsData false and is never freed here.
  if (ownsData) std::free(data);
  data = nullptr;
  width = height = pitch = naturalPitch = 0;
  ownsData = false;
}

int ImageData::CheckedPitch(const char* operation, int width, int height, ImageFormat format, int pitch) {
  const int64_t natural = corvane::GetNaturalPitch(format, width);
  // Unknown formats have natural pitch 0 and are refused. A nonzero pitch below the natural one is
  // also refused: 4 R8G8B8 pixels need 12 bytes, so pitch 10 fails.
  if (width < 1 || height < 1 || natural == 0 || pitch < 0 || (pitch != 0 && pitch < natural)) {
    LogInfo("%s cannot hold %d x %d pixels of format %d at pitch %d", operation, width, height,
            static_cast<int>(format), pitch);
    return 0;
  }
  const int64_t rowBytes = pitch != 0 ? pitch : natural;
  // Computed in 64 bits: 65536 rows of 65536 P8 bytes give 4294967296, above the limit, and are
  // logged as an error.
  const int64_t bytes = rowBytes * height;
  if (bytes > kMaxBytes) {
    LogError("%s new failed to alloc %lld bytes", operation, static_cast<long long>(bytes));
    return 0;
  }
  return static_cast<int>(rowBytes);
}

bool ImageData::Allocate(const char* operation, int newWidth, int newHeight, ImageFormat newFormat, int newPitch) {
  // Released first, so a refused size leaves the image empty.
  ReleaseData();
  const int rowBytes = CheckedPitch(operation, newWidth, newHeight, newFormat, newPitch);
  if (rowBytes == 0) return false;
  const size_t bytes = static_cast<size_t>(rowBytes) * static_cast<size_t>(newHeight);
  data = static_cast<uint8_t*>(std::calloc(bytes, 1));
  if (!data) {
    LogError("%s new failed to alloc %lld bytes", operation, static_cast<long long>(bytes));
    return false;
  }
  width = newWidth;
  height = newHeight;
  format = newFormat;
  pitch = rowBytes;
  naturalPitch = static_cast<int>(corvane::GetNaturalPitch(newFormat, newWidth));
  ownsData = true;
  return true;
}

bool ImageData::CreateData(int newWidth, int newHeight, ImageFormat newFormat, int newPitch) {
  if (!Allocate("ImageData::CreateData", newWidth, newHeight, newFormat, newPitch)) return false;
  // Direct formats keep whatever palette was set before.
  if (const uint32_t entries = PaletteEntriesFor(newFormat)) {
    delete palette;
    palette = new Palette();
    palette->Create(entries);
  }
  return true;
}

bool ImageData::SetData(int newWidth, int newHeight, int newPitch, ImageFormat newFormat, void* newData) {
  // Released even when the call is refused, so a failed call also leaves the image empty; ownsData
  // stays false.
  ReleaseData();
  if (!newData) {
    LogInfo("ImageData::SetData no data given");
    return false;
  }
  const int rowBytes = CheckedPitch("ImageData::SetData", newWidth, newHeight, newFormat, newPitch);
  if (rowBytes == 0) return false;
  data = static_cast<uint8_t*>(newData);
  width = newWidth;
  height = newHeight;
  format = newFormat;
  pitch = rowBytes;
  naturalPitch = static_cast<int>(corvane::GetNaturalPitch(newFormat, newWidth));
  return true;
}

void ImageData::SetPalette(const Palette* source) {
  delete palette;
  palette = source ? new Palette(*source) : nullptr;
}

uint8_t* ImageData::GetLine(int y) const {
  // Out-of-range rows give the first byte rather than null.
  if (y < 0 || y >= height) return data;
  return data + static_cast<int64_t>(y) * pitch;
}

uint8_t* ImageData::GetPixelAddress(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height) return data;
  const int bytes = GetBytesPerPixel();
  // Sub-byte formats have 0 bytes per pixel, so the bit offset is used: P4 at x 3 is bit 12, byte
  // 1.
  const int64_t column = bytes > 0 ? int64_t{x} * bytes : int64_t{x} * GetBitsPerPixel() / 8;
  return data + static_cast<int64_t>(y) * pitch + column;
}

}  // namespace corvane
