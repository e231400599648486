/*
 * Turns 1-, 2- and 4-bit palette images into IF_P8 by unpacking each packed index into its own
 * byte and copying as many palette colours as fit. WidenLoadedPicture applies this to a loaded
 * picture and swaps the result in only when the conversion succeeds.
 */
#include "imaging/WidenPalette.h"

#include <cstdint>

#include "imaging/Palette.h"

namespace corvane {

bool IsSubBytePalette(ImageFormat format) { return format == IF_P1 || format == IF_P2 || format == IF_P4; }

bool WidenToP8(const ImageData& source, ImageData* wide) {
  if (!wide || !source.GetData() || !IsSubBytePalette(source.GetFormat())) return false;
  if (!wide->CreateData(source.GetWidth(), source.GetHeight(), IF_P8)) return false;
  const int bits = source.GetBitsPerPixel();
  const uint32_t indexMask = (1u << bits) - 1;
  for (int y = 0; y < source.GetHeight(); ++y) {
    const uint8_t* in = source.GetLine(y);
    uint8_t* out = wide->GetLine(y);
    // The leftmost pixel sits in the high bits of its byte.
    for (int x = 0; x < source.GetWidth(); ++x) {
      const int bit = x * bits;
      // With 2 bits, x = 3 is bit 6 of byte 0, shifted right by 8 - 2 - 6 = 0 and masked with 3; x
      // = 0 shifts by 6.
      out[x] = static_cast<uint8_t>((in[bit / 8] >> (8 - bits - bit % 8)) & indexMask);
    }
  }
  const Palette* colours = source.GetPalette();
  Palette* palette = wide->GetPalette();
  if (colours && palette) {
    // Copies only as many entries as both palettes hold.
    for (uint32_t i = 0; i < colours->GetCount() && i < palette->GetCount(); ++i) {
      const int index = static_cast<int>(i);
      palette->SetColor(index, colours->GetRed(index), colours->GetGreen(index), colours->GetBlue(index));
    }
  }
  return true;
}

bool WidenLoadedPicture(std::unique_ptr<ImageData>& picture) {
  if (!picture || !IsSubBytePalette(picture->GetFormat())) return true;
  auto wide = std::make_unique<ImageData>();
  if (!WidenToP8(*picture, wide.get())) return false;
  picture = std::move(wide);
  return true;
}

}  // namespace corvane
