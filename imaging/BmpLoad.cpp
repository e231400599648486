#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "base/Log.h"
#include "imaging/BmpBitFields.h"
#include "imaging/BmpRunLength.h"
#include "imaging/FormatBMP.h"
#include "imaging/FormatSupport.h"
#include "imaging/Palette.h"

namespace corvane {
namespace {

constexpr uint64_t kFileHeaderSize = 14;
// OS/2 bitmaps have a 12-byte core header (16-bit sides, no compression) and
// palette entries of 3 bytes.
constexpr uint32_t kCoreHeaderSize = 12;
// The smallest Windows information header; larger ones (52, 56, 108, 124
// bytes) carry more fields behind the same first 40 bytes.
constexpr uint32_t kInfoHeaderSize = 40;
// Bit-field masks start behind the 40 bytes, inside larger headers or after
// a 40-byte one: red, green, blue, then alpha in headers of 56 bytes or more
// or with kAlphaBitFields.
constexpr uint64_t kMasksStart = kFileHeaderSize + kInfoHeaderSize;
constexpr uint32_t kHeaderWithAlphaMask = 56;

constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;

struct BmpHeader {
  uint32_t pixelOffset = 0;
  uint32_t headerSize = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
  uint32_t paletteEntryBytes = 4;
  BitFieldMasks masks;  // read only with bit fields
};

bool HasBitFields(const BmpHeader& header) {
  return header.compression == kBitFields || header.compression == kAlphaBitFields;
}

bool HasAlphaMaskField(const BmpHeader& header) {
  return header.headerSize >= kHeaderWithAlphaMask || header.compression == kAlphaBitFields;
}

BmpHeader ReadHeader(ImageFileBytes& file) {
  BmpHeader header;
  file.SeekTo(10);
  header.pixelOffset = file.Dword();
  header.headerSize = file.Dword();
  if (header.headerSize == kCoreHeaderSize) {
    header.width = file.Word();
    header.height = file.Word();  // unsigned: always bottom-up
    file.Skip(2);                 // planes
    header.bitCount = file.Word();
    header.paletteEntryBytes = 3;
    return header;
  }
  header.width = static_cast<int32_t>(file.Dword());
  header.height = static_cast<int32_t>(file.Dword());
  file.Skip(2);  // planes
  header.bitCount = file.Word();
  header.compression = file.Dword();
  file.Skip(12);  // image size, resolutions
  header.coloursUsed = file.Dword();
  if (HasBitFields(header)) {
    file.SeekTo(kMasksStart);
    header.masks.red = file.Dword();
    header.masks.green = file.Dword();
    header.masks.blue = file.Dword();
    if (HasAlphaMaskField(header)) header.masks.alpha = file.Dword();
  }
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

// How the pixels are stored in the picture as they are read, and what the
// loaded picture becomes.
struct PixelLayout {
  ImageFormat stored = IF_NONE;
  ImageFormat loaded = IF_NONE;
  bool decodeMasks = false;  // through DecodeBitFields; else converted when they differ
};

constexpr bool SameMasks(const BitFieldMasks& a, const BitFieldMasks& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// Bit fields in the layouts of the formats load as they are read (5-6-5 is
// converted to the 5-5-5 that every 16-bit bitmap loads as); any other masks
// are decoded, to IF_A8R8G8B8 when there is an alpha mask. Masks of all zero
// mean the plain layout of the depth.
PixelLayout LayoutOf(const BmpHeader& header) {
  const ImageFormat format = FormatOfBitCount(header.bitCount);
  const BitFieldMasks& masks = header.masks;
  const bool masked = HasBitFields(header) && (masks.red | masks.green | masks.blue) != 0;
  if (!masked || (format != IF_X1R5G5B5 && format != IF_X8R8G8B8)) return {format, format};
  if (SameMasks(masks, {0x7C00, 0x03E0, 0x001F, 0})) return {IF_X1R5G5B5, IF_X1R5G5B5};
  if (SameMasks(masks, {0xF800, 0x07E0, 0x001F, 0})) return {IF_R5G6B5, IF_X1R5G5B5};
  if (SameMasks(masks, {0xFF0000, 0xFF00, 0xFF, 0})) return {IF_X8R8G8B8, IF_X8R8G8B8};
  if (SameMasks(masks, {0xFF0000, 0xFF00, 0xFF, 0xFF000000})) return {IF_A8R8G8B8, IF_A8R8G8B8};
  const ImageFormat loaded = masks.alpha ? IF_A8R8G8B8 : IF_X8R8G8B8;
  return {format == IF_X1R5G5B5 ? IF_X1R5G5B5 : loaded, loaded, true};
}

// Where the palette (or, without one, the pixels) would follow the headers
// and any masks behind them.
uint64_t PaletteStart(const BmpHeader& header) {
  const uint64_t headersEnd = kFileHeaderSize + header.headerSize;
  if (!HasBitFields(header)) return headersEnd;
  const uint64_t masksEnd = kMasksStart + (HasAlphaMaskField(header) ? 16 : 12);
  return std::max(headersEnd, masksEnd);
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
  return PaletteStart(header) + uint64_t{header.paletteEntryBytes} * PaletteEntries(header);
}

// Entries of blue, green, red and, but in OS/2 files, one more byte.
void ReadPalette(ImageFileBytes& file, const BmpHeader& header, Palette& palette) {
  const uint32_t entries = PaletteEntries(header);
  for (uint32_t i = 0; i < entries; ++i) {
    uint8_t bgrx[4];
    file.Read(bgrx, header.paletteEntryBytes);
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
  if (header.headerSize < kInfoHeaderSize && header.headerSize != kCoreHeaderSize) {
    LogInfo("CFormatBMP::Load  biSize %u not supported.\n", header.headerSize);
    return nullptr;
  }
  const PixelLayout layout = LayoutOf(header);
  if (layout.stored == IF_NONE) {
    LogInfo("CFormatBMP::Load  biBitCount %d not supported yet.\n", header.bitCount);
    return nullptr;
  }
  const int64_t rows = std::abs(static_cast<int64_t>(header.height));
  if (rows > std::numeric_limits<int32_t>::max()) {
    LogInfo("CFormatBMP::Load  biHeight %d not supported.\n", header.height);
    return nullptr;
  }
  const bool runLength = IsRunLength(header);
  // Rows are padded to whole 4-byte words.
  const auto padding = static_cast<uint32_t>((4 - GetNaturalPitch(layout.stored, header.width) % 4) % 4);
  const uint64_t pixelStart = PixelStart(header);
  auto image = std::make_unique<ImageData>();
  if (!CreatePicture(*image, path, header.width, static_cast<int>(rows), layout.stored,
                     runLength ? 0 : RawRowsBytes(layout.stored, header.width, rows, padding),
                     file.HeldFrom(pixelStart))) {
    return nullptr;
  }

  file.SeekTo(PaletteStart(header));
  if (Palette* palette = image->GetPalette()) ReadPalette(file, header, *palette);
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
  if (layout.decodeMasks) {
    if (layout.stored == layout.loaded) {
      DecodeBitFields(*image, header.masks, *image);
    } else {
      auto decoded = std::make_unique<ImageData>();
      if (!decoded->CreateData(image->GetWidth(), image->GetHeight(), layout.loaded)) return nullptr;
      DecodeBitFields(*image, header.masks, *decoded);
      image = std::move(decoded);
    }
  } else if (layout.stored != layout.loaded && !image->ConvertSelfTo(layout.loaded)) {
    return nullptr;
  }
  return SingleImageResult(std::move(image));
}

}  // namespace corvane
