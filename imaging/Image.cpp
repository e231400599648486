/*
 * Builds a file-oriented picture, either from an ImageData of a supported format or from another
 * Image, and writes it to a stream. Pixels are stored packed with no row padding, in a byte vector
 * of RowBytes(width, depth) * height bytes. Create calls Reset first, so every build starts from
 * an empty image, and a failed build leaves the image empty or zero-filled. Save opens a DiskFile
 * and passes it to SaveTo. SaveTo writes the kind, the depth and a count of 1, calls SaveAt for
 * width, height, value and rows, then writes the optional extra block and palette block.
 */
#include "imaging/Image.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "base/Log.h"
#include "imaging/ImageData.h"
#include "imaging/Palette.h"
#include "text/DiskFile.h"

namespace corvane {
namespace {

// SaveTo writes one of these as the first byte, chosen by whether an extra block, a palette, or
// both follow the body.
constexpr uint8_t kKindPlain = 1;
constexpr uint8_t kKindExtra = 5;
constexpr uint8_t kKindPalette = 6;
constexpr uint8_t kKindExtraAndPalette = 7;
// The palette block always holds this many RGB triples, whatever the palette's own count.
constexpr int kIgfPaletteEntries = 256;

bool CanBuildFrom(ImageFormat format) {
  switch (format) {
    case IF_P8:
    case IF_A1R5G5B5:
    case IF_X1R5G5B5:
    case IF_R5G6B5:
    case IF_R8G8B8:
    case IF_X8R8G8B8:
    case IF_A8R8G8B8:
    case IF_A8:
    case IF_P4:
    case IF_P1:
    case IF_P2:
      return true;
    default:
      return false;
  }
}

// One zero byte, then 256 entries of red, green, blue (black past the
// palette's own entries).
bool WritePaletteBlock(ByteStream& file, const Palette& palette) {
  // Zero-initialised, so the leading byte and every entry past the palette's count stay black; the
  // block is 1 + 3 * 256 = 769 bytes.
  uint8_t block[1 + 3 * kIgfPaletteEntries] = {};
  // A 16-entry palette fills entries 0 to 15 and leaves the other 240 black; a palette above 256
  // entries is cut to 256.
  const int entries = static_cast<int>(std::min<uint32_t>(palette.GetCount(), kIgfPaletteEntries));
  for (int i = 0; i < entries; ++i) {
    block[1 + 3 * i] = palette.GetRed(i);
    block[2 + 3 * i] = palette.GetGreen(i);
    block[3 + 3 * i] = palette.GetBlue(i);
  }
  return file.Write(block, sizeof block) == sizeof block;
}

}  // namespace

Image::Image(const ImageData& source) {
  const ImageFormat format = source.GetFormat();
  if (!CanBuildFrom(format)) {
    LogInfo("Cannot create image from ImageData Format %d\n", static_cast<int>(format));
    return;
  }
  // width_ and height_ are uint16_t, so a side of 70000 pixels would wrap in the casts below.
  constexpr int kMaxSide = std::numeric_limits<uint16_t>::max();
  if (source.GetWidth() > kMaxSide || source.GetHeight() > kMaxSide) {
    LogInfo("Cannot create image from ImageData of %d x %d pixels\n", source.GetWidth(), source.GetHeight());
    return;
  }
  // Flags and value start at 0. When the source has no pixel pointer, the zero-filled allocation
  // from Create is kept.
  if (!Create(static_cast<uint16_t>(source.GetWidth()), static_cast<uint16_t>(source.GetHeight()),
              static_cast<uint8_t>(source.GetBitsPerPixel()), 0, 0) ||
      !source.GetData()) {
    return;
  }
  // Row by row: the source pitch may exceed the row.
  const size_t rowBytes = std::min<size_t>(GetRowBytes(), static_cast<size_t>(source.GetNaturalPitch()));
  for (int y = 0; y < height_; ++y) std::memcpy(data_.data() + size_t(y) * GetRowBytes(), source.GetLine(y), rowBytes);
}

Image::Image(const Image& other) {
  Create(other.width_, other.height_, other.depth_, other.flags_, other.value_);
  if (other.data_.empty()) {
    LogInfo("Fehler: Image::Image( const Image& image ): image.GetData()==NULL!");
  } else {
    data_ = other.data_;
  }
  // Copied after Create because Create's Reset clears the extra block.
  extra_ = other.extra_;
}

bool Image::Create(uint16_t width, uint16_t height, uint8_t depth, uint32_t flags, uint32_t value) {
  Reset();
  // Depth 4 at width 10 gives 5 bytes per row, multiplied by height in size_t.
  const size_t bytes = size_t(RowBytes(width, depth)) * height;
  try {
    // Fields are set only after the allocation succeeds, so a bad_alloc leaves every field at
    // zero.
    data_.assign(bytes, 0);
  } catch (const std::bad_alloc&) {
    LogError("Image::Create new failed to alloc %zu bytes", bytes);
    return false;
  }
  width_ = width;
  height_ = height;
  depth_ = depth;
  flags_ = flags;
  value_ = value;
  return true;
}

void Image::Reset() {
  data_ = {};
  extra_ = {};
  depth_ = 0;
  width_ = height_ = 0;
  flags_ = value_ = 0;
}

void Image::SetExtra(const void* bytes, uint32_t size) {
  const auto* first = static_cast<const uint8_t*>(bytes);
  // A null pointer or size 0 gives the range first..first, so the extra block ends up empty.
  extra_.assign(first, size != 0 && first ? first + size : first);
}

uint32_t Image::RowBytes(uint32_t width, uint32_t depth) {
  // Depth 15 is stored as two whole bytes per pixel.
  if (depth == 15) return width * 2;
  // Rounded up to whole bytes: width 9 at depth 1 gives (9 + 7) / 8 = 2.
  if (depth < 8) return (width * depth + 7) / 8;
  return width * depth / 8;
}

uint32_t Image::GetFaktor(uint32_t depth) {
  switch (depth) {
    case 8: return 1;
    case 15:
    case 16: return 2;
    case 24: return 3;
    case 32: return 4;
    default:
      LogInfo("Fehler: Image.GetFaktor Unsupported Format %u.", depth);
      return 0;
  }
}

bool Image::SaveAt(ByteStream* file) const {
  if (!file || !file->IsOpen()) {
    LogInfo("Fehler: Image.SaveAt Could'nt save Image.");
    return false;
  }
  // Each write must report its full count of 2 or 4 bytes; && stops at the first short write.
  bool written = file->WriteWord(width_) == 2 && file->WriteWord(height_) == 2 && file->WriteDword(value_) == 4;
  // Row by row keeps every write far below the 32-bit count limit.
  const uint32_t rowBytes = GetRowBytes();
  // Stops at the first short row; with 0 row bytes only the 8-byte header is written.
  for (uint32_t y = 0; written && rowBytes != 0 && y < height_; ++y) {
    written = file->Write(data_.data() + size_t(y) * rowBytes, rowBytes) == rowBytes;
  }
  return written;
}

bool Image::Save(const std::string& path, bool withExtra, const Palette* palette) const {
  DiskFile file;
  if (!file.Open(path, FILE_WRITE)) {
    LogInfo("Fehler: Image.Save Could'nt save %s.", path.c_str());
    return false;
  }
  const bool written = SaveTo(file, withExtra, palette);
  // The file is closed whether or not writing succeeded; the result comes from SaveTo alone.
  file.Close();
  return written;
}

bool Image::SaveTo(ByteStream& file, bool withExtra, const Palette* palette) const {
  uint8_t kind = kKindPlain;
  if (withExtra) kind = palette ? kKindExtraAndPalette : kKindExtra;
  else if (palette) kind = kKindPalette;

  // Header order is kind, depth, the count 1, then the body from SaveAt; any failed step skips the
  // rest.
  bool written = file.WriteByte(kind) == 1 && file.WriteByte(depth_) == 1 && file.WriteDword(1) == 4 && SaveAt(&file);
  if (written && withExtra) {
    // The size is written even when it is 0, and then no bytes follow it.
    written = file.WriteDword(GetExtraSize()) == 4 &&
              (extra_.empty() || file.Write(extra_.data(), GetExtraSize()) == GetExtraSize());
  }
  // When both are written, the palette block comes after the extra block.
  if (written && palette) written = WritePaletteBlock(file, *palette);
  return written;
}

}  // namespace corvane
