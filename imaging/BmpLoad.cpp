#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "app/log/Log.h"
#include "imaging/BmpRunLength.h"
#include "imaging/FormatBMP.h"
#include "imaging/Palette.h"

namespace corvane {
namespace {

constexpr uint64_t kFileHeaderSize = 14;
// The smallest information header read; larger ones (108, 124 bytes) carry
// more fields behind the same first 40 bytes.
constexpr uint32_t kInfoHeaderSize = 40;
// Headers of this size or more hold the bit-field masks themselves; smaller
// ones are followed by them.
constexpr uint32_t kHeaderWithMasks = 52;
constexpr uint32_t kMasksSize = 12;

constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kRed565 = 0xF800;

struct BmpHeader {
  uint32_t pixelOffset = 0;
  uint32_t headerSize = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
  uint32_t redMask = 0;  // read only with bit fields
};

BmpHeader ReadHeader(ImageFileBytes& file) {
  BmpHeader header;
  file.SeekTo(10);
  header.pixelOffset = file.Dword();
  header.headerSize = file.Dword();
  header.width = static_cast<int32_t>(file.Dword());
  header.height = static_cast<int32_t>(file.Dword());
  file.Skip(2);  // planes
  header.bitCount = file.Word();
  header.compression = file.Dword();
  file.Skip(12);  // image size, resolutions
  header.coloursUsed = file.Dword();
  file.Skip(4);  // colours important
  if (header.compression == kBitFields) header.redMask = file.Dword();
  return header;
}

ImageFormat FormatOfBitCount(uint16_t bits) {
  switch (bits) {
    case 1: return IF_P1;
    case 4: return IF_P4;
    case 8: return IF_P8;
    case 16: return IF_X1R5G5B5;
    case 24: return IF_R8G8B8;
    case 32: return IF_X8R8G8B8;
    default: return IF_NONE;
  }
}

// Where the palette (or, without one, the pixels) would follow the headers.
uint64_t PaletteStart(const BmpHeader& header) {
  uint64_t start = kFileHeaderSize + header.headerSize;
  if (header.compression == kBitFields && header.headerSize < kHeaderWithMasks) start += kMasksSize;
  return start;
}

// Entries stored in the file: the colours used when the file names fewer
// than the table holds, else the whole table.
void ReadPalette(ImageFileBytes& file, const BmpHeader& header, Palette& palette) {
  const uint32_t tableSize = palette.GetCount();
  const uint32_t entries = header.coloursUsed > 0 && header.coloursUsed < tableSize ? header.coloursUsed : tableSize;
  for (uint32_t i = 0; i < entries; ++i) {
    uint8_t bgrx[4];
    file.Read(bgrx, sizeof bgrx);
    palette.SetColor(static_cast<int>(i), bgrx[2], bgrx[1], bgrx[0]);
  }
}

bool IsRunLength(const BmpHeader& header) {
  return (header.bitCount == 8 && header.compression == kRle8) || (header.bitCount == 4 && header.compression == kRle4);
}

}  // namespace

std::unique_ptr<LoadResult> CFormatBMP::Load(const std::string& path) {
  ImageFileBytes file;
  if (!file.Load(path)) return nullptr;
  const BmpHeader header = ReadHeader(file);
  if (header.headerSize < kInfoHeaderSize) {
    LogInfo("CFormatBMP::Load  biSize %u not supported.\n", header.headerSize);
    return nullptr;
  }
  ImageFormat format = FormatOfBitCount(header.bitCount);
  if (format == IF_NONE) {
    LogInfo("CFormatBMP::Load  biBitCount %d not supported yet.\n", header.bitCount);
    return nullptr;
  }
  const int64_t rows = std::abs(static_cast<int64_t>(header.height));
  if (rows > std::numeric_limits<int32_t>::max()) {
    LogInfo("CFormatBMP::Load  biHeight %d not supported.\n", header.height);
    return nullptr;
  }
  const bool is565 = format == IF_X1R5G5B5 && header.redMask == kRed565;
  if (is565) format = IF_R5G6B5;
  auto image = std::make_unique<ImageData>();
  if (!image->CreateData(header.width, static_cast<int>(rows), format)) return nullptr;

  file.SeekTo(PaletteStart(header));
  if (Palette* palette = image->GetPalette()) ReadPalette(file, header, *palette);
  // The pixels start where the file header says; an offset that points back
  // into the headers is not believed, and the pixels follow the palette.
  if (header.pixelOffset >= kFileHeaderSize + header.headerSize) file.SeekTo(header.pixelOffset);

  const bool topDown = header.height < 0;
  if (IsRunLength(header)) {
    DecodeBmpRunLength(file, *image, topDown);
  } else {
    const auto natural = static_cast<uint32_t>(image->GetNaturalPitch());
    ReadRawRows(file, *image, topDown, (4 - natural % 4) % 4);
  }
  if (is565 && !image->ConvertSelfTo(IF_X1R5G5B5)) return nullptr;
  return SingleImageResult(std::move(image));
}

}  // namespace corvane
