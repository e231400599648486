#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "base/Log.h"
#include "imaging/BmpRunLength.h"
#include "imaging/FormatBMP.h"
#include "imaging/FormatSupport.h"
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

// Palette entries stored in the file: the colours used when the file names
// fewer than the depth's table holds, else the whole table; none above 8 bits.
uint32_t PaletteEntries(const BmpHeader& header) {
  const uint32_t tableSize = header.bitCount <= 8 ? 1u << header.bitCount : 0;
  return header.coloursUsed > 0 && header.coloursUsed < tableSize ? header.coloursUsed : tableSize;
}

// The pixels start where the file header says; an offset that points back
// into the headers is not believed, and the pixels follow the palette.
uint64_t PixelStart(const BmpHeader& header) {
  if (header.pixelOffset >= kFileHeaderSize + header.headerSize) return header.pixelOffset;
  return PaletteStart(header) + 4 * uint64_t{PaletteEntries(header)};
}

void ReadPalette(ImageFileBytes& file, uint32_t entries, Palette& palette) {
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
  const bool runLength = IsRunLength(header);
  // Rows are padded to whole 4-byte words.
  const auto padding = static_cast<uint32_t>((4 - GetNaturalPitch(format, header.width) % 4) % 4);
  const uint64_t pixelStart = PixelStart(header);
  auto image = std::make_unique<ImageData>();
  if (!CreatePicture(*image, path, header.width, static_cast<int>(rows), format,
                     runLength ? 0 : RawRowsBytes(format, header.width, rows, padding), file.HeldFrom(pixelStart))) {
    return nullptr;
  }

  file.SeekTo(PaletteStart(header));
  if (Palette* palette = image->GetPalette()) ReadPalette(file, PaletteEntries(header), *palette);
  file.SeekTo(pixelStart);

  const bool topDown = header.height < 0;
  if (runLength) {
    if (!DecodeBmpRunLength(file, *image, topDown)) {
      LogRunLengthCutShort(path, *image);
      return nullptr;
    }
  } else {
    ReadRawRows(file, *image, topDown, padding);
  }
  if (is565 && !image->ConvertSelfTo(IF_X1R5G5B5)) return nullptr;
  return SingleImageResult(std::move(image));
}

}  // namespace corvane
