#include <algorithm>
#include <cstring>
#include <utility>

#include "imaging/FormatSupport.h"
#include "imaging/FormatTGA.h"
#include "imaging/Palette.h"

namespace corvane {
namespace {

constexpr uint8_t kColourMapPresent = 1;
constexpr uint8_t kRunLengthTypes[] = {9, 10, 11};
constexpr uint8_t kGreyTypes[] = {3, 11};
constexpr uint8_t kRightToLeft = 0x10;
constexpr uint8_t kTopDown = 0x20;
constexpr uint8_t kAttributeBits = 0x0F;
constexpr uint8_t kRepeatedPacket = 0x80;
constexpr int64_t kMaxPacketPixels = 128;

struct TgaHeader {
  uint8_t idLength = 0;
  uint8_t colourMapType = 0;
  uint8_t imageType = 0;
  uint16_t colourMapFirst = 0;
  uint16_t colourMapLength = 0;
  uint8_t colourMapEntryBits = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint8_t bitsPerPixel = 0;
  uint8_t descriptor = 0;
};

TgaHeader ReadHeader(ImageFileBytes& file) {
  TgaHeader header;
  header.idLength = file.Byte();
  header.colourMapType = file.Byte();
  header.imageType = file.Byte();
  header.colourMapFirst = file.Word();
  header.colourMapLength = file.Word();
  header.colourMapEntryBits = file.Byte();
  file.Skip(4);  // origin
  header.width = file.Word();
  header.height = file.Word();
  header.bitsPerPixel = file.Byte();
  header.descriptor = file.Byte();
  return header;
}

bool IsGrey(uint8_t imageType) {
  for (uint8_t type : kGreyTypes) {
    if (imageType == type) return true;
  }
  return false;
}

// 16-bit grey pixels are a grey byte and an alpha byte.
bool IsGreyAlpha(const TgaHeader& header) { return header.bitsPerPixel == 16 && IsGrey(header.imageType); }

// The format the pixels are read in, as stored (grey with alpha in 2-byte
// pixels of a 16-bit format, expanded later). 16-bit colours keep their top
// bit as alpha when the descriptor names one attribute bit.
ImageFormat FormatOf(const TgaHeader& header) {
  switch (header.bitsPerPixel) {
    case 8: return IF_P8;
    case 15: return IF_X1R5G5B5;
    case 16:
      return !IsGreyAlpha(header) && (header.descriptor & kAttributeBits) == 1 ? IF_A1R5G5B5 : IF_X1R5G5B5;
    case 24: return IF_R8G8B8;
    case 32: return IF_A8R8G8B8;
    default: return IF_NONE;
  }
}

uint32_t ColourMapEntryBytes(const TgaHeader& header) { return (header.colourMapEntryBits + 7u) / 8u; }

// Colour-map entries of 2 bytes are 5-5-5 words, of 3 or more blue, green,
// red (and whatever follows); single bytes are greys.
void ReadColourMap(ImageFileBytes& file, const TgaHeader& header, Palette& palette) {
  const uint32_t entryBytes = ColourMapEntryBytes(header);
  for (uint32_t i = 0; i < header.colourMapLength; ++i) {
    uint8_t entry[32] = {};
    file.Read(entry, entryBytes);
    const uint32_t index = header.colourMapFirst + i;
    if (index >= palette.GetCount()) continue;
    if (entryBytes == 2) {
      const int word = entry[0] | entry[1] << 8;
      const auto expand = [](int five) { return static_cast<uint8_t>(five * 255 / 31); };
      palette.SetColor(static_cast<int>(index), expand(word >> 10 & 31), expand(word >> 5 & 31), expand(word & 31));
    } else if (entryBytes == 1) {
      palette.SetColor(static_cast<int>(index), entry[0], entry[0], entry[0]);
    } else {
      palette.SetColor(static_cast<int>(index), entry[2], entry[1], entry[0]);
    }
  }
}

void SetGreyRamp(Palette& palette) {
  for (uint32_t i = 0; i < palette.GetCount(); ++i) {
    const auto grey = static_cast<uint8_t>(i);
    palette.SetColor(static_cast<int>(i), grey, grey, grey);
  }
}

bool IsRunLength(uint8_t imageType) {
  for (uint8_t type : kRunLengthTypes) {
    if (imageType == type) return true;
  }
  return false;
}

// Rows stored from their right end are turned round.
void MirrorRows(ImageData& image) {
  const int width = image.GetWidth();
  const auto pixelBytes = static_cast<size_t>(image.GetBytesPerPixel());
  for (int y = 0; y < image.GetHeight(); ++y) {
    uint8_t* line = image.GetLine(y);
    for (int left = 0, right = width - 1; left < right; ++left, --right) {
      std::swap_ranges(line + left * pixelBytes, line + (left + 1) * pixelBytes, line + right * pixelBytes);
    }
  }
}

// Pixels of a grey byte and an alpha byte become grey colours with that
// alpha. Null when the new picture cannot be made.
std::unique_ptr<ImageData> ExpandGreyAlpha(const ImageData& stored) {
  auto expanded = std::make_unique<ImageData>();
  if (!expanded->CreateData(stored.GetWidth(), stored.GetHeight(), IF_A8R8G8B8)) return nullptr;
  for (int y = 0; y < stored.GetHeight(); ++y) {
    const uint8_t* in = stored.GetLine(y);
    uint8_t* out = expanded->GetLine(y);
    for (int x = 0; x < stored.GetWidth(); ++x, in += 2, out += 4) {
      out[0] = out[1] = out[2] = in[0];
      out[3] = in[1];
    }
  }
  return expanded;
}

// The fewest bytes run-length data for the pixels can take: packets of at most
// kMaxPacketPixels, each a packet byte and at least one pixel.
uint64_t LeastRunLengthBytes(int64_t width, int64_t height, int pixelBytes) {
  const int64_t packets = (width * height + kMaxPacketPixels - 1) / kMaxPacketPixels;
  return static_cast<uint64_t>(packets) * static_cast<uint64_t>(1 + pixelBytes);
}

// Packets of up to kMaxPacketPixels, repeated or literal; they run on across
// row ends in file order and stop at the last pixel of the image. False when
// the file ends, or ends inside a packet, before that pixel.
bool DecodeRunLength(ImageFileBytes& file, ImageData& image, bool topDown) {
  const int width = image.GetWidth();
  const int height = image.GetHeight();
  const auto pixelBytes = static_cast<size_t>(image.GetBytesPerPixel());
  uint8_t pixel[4] = {};
  int x = 0;
  int row = 0;
  while (row < height) {
    const uint8_t packet = file.Byte();
    const bool repeated = (packet & kRepeatedPacket) != 0;
    const int count = (packet & 0x7F) + 1;
    if (repeated) file.Read(pixel, pixelBytes);
    for (int i = 0; i < count && row < height; ++i) {
      if (!repeated) file.Read(pixel, pixelBytes);
      if (file.PastEnd()) return false;
      uint8_t* line = image.GetLine(ImageRowOf(row, height, topDown));
      std::memcpy(line + static_cast<size_t>(x) * pixelBytes, pixel, pixelBytes);
      if (++x == width) {
        x = 0;
        ++row;
      }
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<LoadResult> CFormatTGA::Load(const std::string& path) {
  ImageFileBytes file;
  if (!file.Load(path)) return nullptr;
  const TgaHeader header = ReadHeader(file);
  const ImageFormat format = FormatOf(header);
  if (format == IF_NONE) return nullptr;
  const bool hasColourMap = header.colourMapType == kColourMapPresent;
  const uint64_t colourMapBytes = hasColourMap ? uint64_t{header.colourMapLength} * ColourMapEntryBytes(header) : 0;
  const uint64_t pixelStart = file.Position() + header.idLength + colourMapBytes;
  const bool runLength = IsRunLength(header.imageType);
  const uint64_t needed = runLength ? LeastRunLengthBytes(header.width, header.height, GetBytesPerPixel(format))
                                    : RawRowsBytes(format, header.width, header.height, 0);
  auto image = std::make_unique<ImageData>();
  if (!CreatePicture(*image, path, header.width, header.height, format, needed, file.HeldFrom(pixelStart))) {
    return nullptr;
  }

  file.Skip(header.idLength);
  if (format == IF_P8 && hasColourMap) {
    ReadColourMap(file, header, *image->GetPalette());
  } else {
    if (format == IF_P8) SetGreyRamp(*image->GetPalette());
    // A colour map beside true-colour or grey pixels is no part of them.
    file.Skip(colourMapBytes);
  }

  const bool topDown = (header.descriptor & kTopDown) != 0;
  if (runLength) {
    if (!DecodeRunLength(file, *image, topDown)) {
      LogRunLengthCutShort(path, *image);
      return nullptr;
    }
  } else {
    ReadRawRows(file, *image, topDown, 0);
  }
  if ((header.descriptor & kRightToLeft) != 0) MirrorRows(*image);
  if (IsGreyAlpha(header)) {
    image = ExpandGreyAlpha(*image);
    if (!image) return nullptr;
  }
  return SingleImageResult(std::move(image));
}

}  // namespace corvane
