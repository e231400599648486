// Reading single pixels: as 0xAARRGGBB or as the stored value.
#include "base/Log.h"
#include "imaging/ImageData.h"
#include "imaging/Palette.h"
#include "imaging/PixelRows.h"

namespace corvane {

// Returns the pixel's stored bits unconverted and zero-extended, read little-endian through the
// row codecs, so 16-bit formats share one case. A null address or an unlisted format (which is
// logged) also gives 0, which cannot be told apart from a stored 0.
uint32_t ImageData::GetRawPixel(int x, int y) const {
  const uint8_t* p = GetPixelAddress(x, y);
  if (!p) return 0;
  switch (format) {
    case IF_P8:
    case IF_A8: return pixel::Px8::Load(p, 0);
    case IF_A1R5G5B5:
    case IF_X1R5G5B5:
    case IF_R5G6B5:
    case IF_A4R4G4B4: return pixel::Px16::Load(p, 0);
    case IF_R8G8B8: return pixel::Px24::Load(p, 0);
    case IF_X8R8G8B8:
    case IF_A8R8G8B8: return pixel::Px32::Load(p, 0);
    default: LogInfo("ImageData::GetPixel unsupported format %d\n", static_cast<int>(format)); return 0;
  }
}

uint32_t ImageData::GetPixel(int x, int y) const {
  using namespace pixel;
  const uint8_t* p = GetPixelAddress(x, y);
  if (!p) return 0;
  switch (format) {
    case IF_P8:
    case IF_A8: {
      const int index = *p;
      // Without a palette the index itself comes back, with alpha 0; IF_A8 bytes take this same
      // palette-index path.
      if (!palette) return static_cast<uint32_t>(index);
      return kOpaque | uint32_t{palette->GetRed(index)} << 16 | uint32_t{palette->GetGreen(index)} << 8 |
             palette->GetBlue(index);
    }
    case IF_A1R5G5B5: {
      const uint32_t word = Px16::Load(p, 0);
      // Bit 15 alone picks alpha 255 or 0, e.g. word 0xFFFF gives 0xFFFFFFFF and 0x7FFF gives
      // 0x00FFFFFF.
      return ((word & kBit15) ? kOpaque : 0) | Expand555(word);
    }
    case IF_X1R5G5B5: return kOpaque | Expand555(Px16::Load(p, 0));
    case IF_R5G6B5: {
      const uint32_t word = Px16::Load(p, 0);
      // Green keeps six bits, so Expand6(32) is 32 * 255 / 63 = 129 while Expand5(31) is 255.
      return kOpaque | Expand5(word >> 11) << 16 | Expand6((word >> 5) & 0x3F) << 8 | Expand5(word & 0x1F);
    }
    case IF_R8G8B8: return kOpaque | Px24::Load(p, 0);
    case IF_X8R8G8B8: return kOpaque | Px32::Load(p, 0);
    case IF_A8R8G8B8: return Px32::Load(p, 0);
    case IF_A4R4G4B4: {
      const uint32_t word = Px16::Load(p, 0);
      // Multiplying a nibble by 0x11 repeats it in both halves of the byte, e.g. 0xA becomes 0xAA,
      // so 0xF maps to 255.
      return ((word >> 12) & 0xF) * 0x11 << 24 | ((word >> 8) & 0xF) * 0x11 << 16 | ((word >> 4) & 0xF) * 0x11 << 8 |
             (word & 0xF) * 0x11;
    }
    default: LogInfo("ImageData::GetPixel unsupported format %d\n", static_cast<int>(format)); return 0;
  }
}

}  // namespace corvane
