/*
 * Writes uncompressed Windows bitmaps: a 14-byte file header, a 40-byte information header, an
 * optional colour table, then the rows from the bottom up, each padded to a multiple of four
 * bytes. Save works out the padding from the natural pitch, PaletteEntriesToWrite picks the table
 * length, and BuildHeaders lays out both headers and the table. CanLoad checks only the signature.
 */
#include "imaging/FormatBMP.h"

#include <algorithm>
#include <vector>

#include "imaging/FormatSupport.h"
#include "imaging/Palette.h"
#include "text/DiskFile.h"

namespace corvane {
namespace {

// The colour table starts right after these headers, so this is also the pixel offset when there
// is no table.
constexpr uint32_t kHeadersSize = 14 + 40;

// The palette entries written: the image's palette, at most as many entries
// as its depth can index; without a palette the whole table as greys (i, i,
// i), as the conversions read such images. None for direct-colour formats.
uint32_t PaletteEntriesToWrite(const ImageData& image) {
  const int bits = image.GetBitsPerPixel();
  if (bits > 8) return 0;
  // Example: 4 bits give a 16-entry table, and a 256-entry palette on such an image is cut to 16.
  const uint32_t tableSize = 1u << bits;
  const Palette* palette = PaletteWithEntries(image);
  return palette ? std::min(palette->GetCount(), tableSize) : tableSize;
}

std::vector<uint8_t> BuildHeaders(const ImageData& image, uint32_t paletteEntries, uint32_t rowBytes) {
  const int bits = image.GetBitsPerPixel();
  // Each table entry takes four bytes (blue, green, red, zero), so 16 entries put the pixels at 54
  // + 64 = 118.
  const uint32_t pixelOffset = kHeadersSize + 4 * paletteEntries;
  // Computed in 64 bits because row bytes times height can pass 32 bits; only the low 32 bits are
  // stored.
  const uint64_t fileSize = pixelOffset + uint64_t{rowBytes} * static_cast<uint64_t>(image.GetHeight());
  std::vector<uint8_t> bytes = {'B', 'M'};
  AppendDword(bytes, static_cast<uint32_t>(fileSize));
  AppendDword(bytes, 0);  // reserved
  AppendDword(bytes, pixelOffset);
  AppendDword(bytes, 40);
  AppendDword(bytes, static_cast<uint32_t>(image.GetWidth()));
  AppendDword(bytes, static_cast<uint32_t>(image.GetHeight()));  // positive: rows bottom-up
  AppendWord(bytes, 1);                                          // planes
  // A 15-bit image is written with depth 16, which readers take as 5-5-5 when no bit fields are
  // given.
  AppendWord(bytes, static_cast<uint16_t>(bits == 15 ? 16 : bits));
  for (int field = 0; field < 4; ++field) AppendDword(bytes, 0);  // compression, size, resolutions
  // A palette shorter than the depth's table is named, so readers stop there.
  const uint32_t tableSize = bits <= 8 ? 1u << bits : 0;
  // Example: a 4-bit image with 10 entries writes 10, while a full 16 entries or any direct-colour
  // image writes 0, meaning the full table.
  AppendDword(bytes, paletteEntries < tableSize ? paletteEntries : 0);
  AppendDword(bytes, 0);  // colours important
  const Palette* palette = PaletteWithEntries(image);
  for (uint32_t i = 0; i < paletteEntries; ++i) {
    const int index = static_cast<int>(i);
    const auto grey = static_cast<uint8_t>(i);
    if (palette) {
      bytes.insert(bytes.end(), {palette->GetBlue(index), palette->GetGreen(index), palette->GetRed(index), 0});
    } else {
      bytes.insert(bytes.end(), {grey, grey, grey, 0});
    }
  }
  return bytes;
}

}  // namespace

bool CFormatBMP::CanLoad(const std::string& path) {
  DiskFile file;
  if (!file.Open(path, FILE_READ)) return false;
  char signature[2] = {};
  return file.Read(signature, 2) == 2 && signature[0] == 'B' && signature[1] == 'M';
}

bool CFormatBMP::CanSave(const ImageData* image) {
  if (!image) return false;
  switch (image->GetFormat()) {
    case IF_P1:
    case IF_P4:
    case IF_P8:
    case IF_X1R5G5B5:
    case IF_R8G8B8:
    case IF_X8R8G8B8: return true;
    default: return false;
  }
}

bool CFormatBMP::Save(const std::string& path, const ImageData* image, const ImageData* /*alpha*/) {
  // An image without pixel data is refused before any file is created.
  if (!CanSave(image) || !image->GetData()) return false;
  DiskFile file;
  if (!file.Open(path, FILE_WRITE)) return false;
  const auto natural = static_cast<uint32_t>(image->GetNaturalPitch());
  // Example: a 3-byte natural row gets 4 - 3 = 1 byte of padding, and a 4-byte row gets 0 because
  // of the outer % 4.
  const uint32_t padding = (4 - natural % 4) % 4;
  const std::vector<uint8_t> headers = BuildHeaders(*image, PaletteEntriesToWrite(*image), natural + padding);
  bool written = file.Write(headers.data(), static_cast<uint32_t>(headers.size())) == headers.size();
  const uint8_t zeros[3] = {};
  // Stored rows begin with the image's last row; the loop stops at the first failed write, and the
  // file is still closed, holding whatever was written.
  for (int y = image->GetHeight() - 1; y >= 0 && written; --y) {
    written = file.Write(image->GetLine(y), natural) == natural && file.Write(zeros, padding) == padding;
  }
  file.Close();
  return written;
}

}  // namespace corvane
