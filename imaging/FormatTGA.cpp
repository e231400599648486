/*
 * Recognises TGA files by their footer signature or their name, and writes uncompressed bottom-up
 * TGA files. Save checks the format, the 16-bit side limit and any alpha image, then writes
 * BuildHeader's header and colour map and the rows from last to first; a 24-bit image with an
 * alpha image goes out as 32-bit rows built by MergeAlphaRow.
 */
#include "imaging/FormatTGA.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/Log.h"
#include "imaging/FormatSupport.h"
#include "imaging/Palette.h"
#include "text/DiskFile.h"

namespace corvane {
namespace {

constexpr uint32_t kFooterSize = 26;
constexpr char kFooterSignature[] = "TRUEVISION-XFILE";
// The signature sits 8 bytes into the 26-byte footer; CanLoad compares its 16 characters without
// the terminating NUL.
constexpr uint32_t kSignatureOffset = 8;

constexpr uint8_t kColourMapped = 1;
constexpr uint8_t kTrueColour = 2;
constexpr uint8_t kGrey = 3;
constexpr uint8_t kAlphaBits = 8;  // descriptor: attribute bits per pixel
constexpr int kMaxSide = 0xFFFF;   // width and height are 16-bit fields

// The alpha image must be one byte per pixel, hold data and be at least the image's size, so each
// row MergeAlphaRow reads exists.
bool AlphaCovers(const ImageData& alpha, const ImageData& image) {
  return alpha.GetBytesPerPixel() == 1 && alpha.GetData() && alpha.GetWidth() >= image.GetWidth() &&
         alpha.GetHeight() >= image.GetHeight();
}

// The 18-byte header, followed by the colour map of a paletted image.
std::vector<uint8_t> BuildHeader(const ImageData& image, bool mergeAlpha) {
  const Palette* palette = image.GetFormat() == IF_P8 ? PaletteWithEntries(image) : nullptr;
  // The colour-map length field carries at most 256 entries, even for a larger palette.
  const uint16_t mapLength = palette ? static_cast<uint16_t>(std::min(palette->GetCount(), 256u)) : 0;
  const bool hasAlpha = mergeAlpha || image.GetFormat() == IF_A8R8G8B8;
  uint8_t imageType = kTrueColour;
  // Without a palette the indices can only mean greys.
  if (image.GetFormat() == IF_P8) imageType = palette ? kColourMapped : kGrey;
  int bits = image.GetBitsPerPixel();
  // A 15-bit image is written with a 16-bit pixel size; merging alpha turns 24-bit rows into
  // 32-bit ones.
  if (bits == 15) bits = 16;
  if (mergeAlpha) bits = 32;

  // No image ID, a colour-map type of 1 only with a palette, then the image type.
  std::vector<uint8_t> bytes = {0, static_cast<uint8_t>(palette ? 1 : 0), imageType};
  AppendWord(bytes, 0);  // first colour-map index
  AppendWord(bytes, mapLength);
  bytes.push_back(palette ? 24 : 0);
  AppendWord(bytes, 0);  // x origin
  AppendWord(bytes, 0);  // y origin
  AppendWord(bytes, static_cast<uint16_t>(image.GetWidth()));
  AppendWord(bytes, static_cast<uint16_t>(image.GetHeight()));
  bytes.push_back(static_cast<uint8_t>(bits));
  // Leaving descriptor bit 5 clear marks the rows as bottom-up, the order Save writes them in.
  bytes.push_back(hasAlpha ? kAlphaBits : 0);  // bottom-up
  for (int i = 0; i < mapLength; ++i) {
    bytes.insert(bytes.end(), {palette->GetBlue(i), palette->GetGreen(i), palette->GetRed(i)});
  }
  return bytes;
}

// Row y of a 24-bit image as blue, green, red, alpha from the alpha image.
void MergeAlphaRow(const ImageData& image, const ImageData& alpha, int y, std::vector<uint8_t>& row) {
  const uint8_t* colour = image.GetLine(y);
  const uint8_t* alphas = alpha.GetLine(y);
  for (int x = 0; x < image.GetWidth(); ++x) {
    // Pixel x takes its 3 stored colour bytes and then its alpha: for x = 2, colour bytes 6 to 8
    // go to 8 to 10 and the alpha to 11.
    std::memcpy(&row[static_cast<size_t>(x) * 4], colour + static_cast<size_t>(x) * 3, 3);
    row[static_cast<size_t>(x) * 4 + 3] = alphas[x];
  }
}

}  // namespace

bool CFormatTGA::CanLoad(const std::string& path) {
  DiskFile file;
  if (!file.Open(path, FILE_READ)) return false;
  const uint64_t size = file.GetSize();
  if (size >= kFooterSize) {
    const uint64_t footer = size - kFooterSize;
    char bytes[kFooterSize] = {};
    // The 64-bit offset is passed as low and high 32-bit halves; a failed seek or short read falls
    // back to the name check.
    if (file.Seek(static_cast<uint32_t>(footer), static_cast<uint32_t>(footer >> 32), SeekFromStart) != SeekFailed &&
        file.Read(bytes, kFooterSize) == kFooterSize &&
        std::memcmp(bytes + kSignatureOffset, kFooterSignature, sizeof kFooterSignature - 1) == 0) {
      return true;
    }
  }
  return HasExtension(path, "TGA");
}

bool CFormatTGA::CanSave(const ImageData* image) {
  if (!image) return false;
  switch (image->GetFormat()) {
    case IF_P8:
    case IF_X1R5G5B5:
    case IF_R8G8B8:
    case IF_X8R8G8B8:
    case IF_A8R8G8B8: return true;
    default: return false;
  }
}

bool CFormatTGA::Save(const std::string& path, const ImageData* image, const ImageData* alpha) {
  if (!CanSave(image) || !image->GetData()) return false;
  if (image->GetWidth() > kMaxSide || image->GetHeight() > kMaxSide) {
    LogInfo("CFormatTGA::Save image %d x %d too large\n", image->GetWidth(), image->GetHeight());
    return false;
  }
  // Only a 24-bit image is merged; with any other format the alpha image is ignored.
  const bool mergeAlpha = alpha && image->GetFormat() == IF_R8G8B8;
  if (mergeAlpha && !AlphaCovers(*alpha, *image)) {
    LogInfo("CFormatTGA::Save alpha image %d x %d does not cover the image %d x %d\n", alpha->GetWidth(),
            alpha->GetHeight(), image->GetWidth(), image->GetHeight());
    return false;
  }
  DiskFile file;
  if (!file.Open(path, FILE_WRITE)) return false;
  const std::vector<uint8_t> header = BuildHeader(*image, mergeAlpha);
  bool written = file.Write(header.data(), static_cast<uint32_t>(header.size())) == header.size();
  std::vector<uint8_t> merged(mergeAlpha ? static_cast<size_t>(image->GetWidth()) * 4 : 0);
  // Rows go out last to first to match the bottom-up header, and the loop stops at the first short
  // write.
  for (int y = image->GetHeight() - 1; y >= 0 && written; --y) {
    const uint8_t* row = image->GetLine(y);
    // The natural pitch, not GetPitch, so a wide-pitched image's row padding is never written.
    auto rowBytes = static_cast<uint32_t>(image->GetNaturalPitch());
    if (mergeAlpha) {
      MergeAlphaRow(*image, *alpha, y, merged);
      row = merged.data();
      rowBytes = static_cast<uint32_t>(merged.size());
    }
    written = file.Write(row, rowBytes) == rowBytes;
  }
  file.Close();
  return written;
}

}  // namespace corvane
