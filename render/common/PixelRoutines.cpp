/*
 * Builds one constant table of function pointers for each stored pixel layout, so the surfaces'
 * row loops never pick a format per pixel. Each table pairs a raw layout, which loads and stores
 * one column of a row, with an ARGB mapping, which says how a stored value becomes 0xAARRGGBB,
 * which bits a colour key is compared with and which channels a constant alpha blends.
 * MakeRoutines fills the copy entries for every layout, but fills the blend, combine and
 * conversion entries only for mappings that have channel fields, so the palette tables keep them
 * null. RoutinesForFormat and RoutinesForDepth return pointers to these static tables.
 */
#include "render/common/PixelRoutines.h"

#include <cstring>

#include "imaging/PixelChannels.h"
#include "imaging/PixelRows.h"

namespace corvane {
namespace {

using pixel::Px16;
using pixel::Px24;
using pixel::Px32;
using pixel::Px8;

// Stored layouts: Load and Store by column, kBytes whole bytes per pixel (0
// for the sub-byte layouts).
struct Bits1 {
  static constexpr int kBytes = 0;
  // Bit 7 of each byte is the leftmost column: for x = 10 this reads byte 1 and shifts right by 7
  // - 2 = 5.
  static uint32_t Load(const uint8_t* row, int x) { return (row[x >> 3] >> (7 - (x & 7))) & 1; }
  static void Store(uint8_t* row, int x, uint32_t v) {
    // Only one bit of the byte changes. Any nonzero v sets it, and zero clears it.
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
    row[x >> 3] = static_cast<uint8_t>(v ? row[x >> 3] | bit : row[x >> 3] & ~bit);
  }
};
struct Bits4 {
  static constexpr int kBytes = 0;
  static uint32_t Load(const uint8_t* row, int x) { return pixel::Px4::Load(row, x); }
  static void Store(uint8_t* row, int x, uint32_t v) {
    uint8_t& byte = row[x >> 1];
    // Odd columns go to the low nibble and even columns to the high one, and v is cut to 4 bits.
    // For example, x = 3 rewrites the low nibble of byte 1.
    byte = (x & 1) ? static_cast<uint8_t>((byte & 0xF0) | (v & 0xF))
                   : static_cast<uint8_t>((byte & 0x0F) | (v & 0xF) << 4);
  }
};
template <class Px, int Bytes>
struct Whole : Px {
  // A nonzero kBytes lets CopyRow move a whole span with memmove.
  static constexpr int kBytes = Bytes;
};
using Bytes1 = Whole<Px8, 1>;
using Bytes2 = Whole<Px16, 2>;
using Bytes3 = Whole<Px24, 3>;
using Bytes4 = Whole<Px32, 4>;

// A channel of a stored value: its lowest bit and its width mask.
struct Field {
  int shift;
  uint32_t mask;
};

// How a format maps to 0xAARRGGBB, which bits a colour key is compared
// with, and the channels a constant alpha blends in the stored value.
struct NoArgb {
  // Palette and alpha-only layouts compare every stored bit with the key. kFields = 0 leaves their
  // blend, combine and conversion entries null.
  static constexpr uint32_t kKeyBits = 0xFFFFFFFFu;
  static uint32_t ReduceKey(uint32_t) { return 0; }
  static constexpr int kFields = 0;
};
struct Argb555 {
  // Only the low 15 bits take part in keying, so the 1555 alpha bit never stops a key match.
  static constexpr uint32_t kKeyBits = 0x7FFF;
  static uint32_t ReduceKey(uint32_t key) { return pixel::Key555(key); }
  static uint32_t ToArgb(uint32_t p) { return pixel::kOpaque | pixel::Expand555(p); }
  static uint32_t FromArgb(uint32_t c) { return pixel::Pack555(c); }
  static constexpr int kFields = 3;
  static constexpr Field kField[3] = {{10, 0x1F}, {5, 0x1F}, {0, 0x1F}};
};
struct Argb1555 : Argb555 {
  // Bit 15 gives full or zero alpha. No value in between is possible.
  static uint32_t ToArgb(uint32_t p) { return ((p & pixel::kBit15) ? pixel::kOpaque : 0) | pixel::Expand555(p); }
  // The alpha threshold is half: 0x80 and above sets bit 15, while 0x7F clears it.
  static uint32_t FromArgb(uint32_t c) { return pixel::Pack555(c) | (pixel::Alpha(c) >= 0x80 ? pixel::kBit15 : 0); }
};
struct Argb565 {
  static constexpr uint32_t kKeyBits = 0xFFFF;
  static uint32_t ReduceKey(uint32_t key) { return pixel::Key565(key); }
  static uint32_t ToArgb(uint32_t p) {
    return pixel::kOpaque | pixel::Expand5(p >> 11) << 16 | pixel::Expand6((p >> 5) & 0x3F) << 8 |
           pixel::Expand5(p & 0x1F);
  }
  static uint32_t FromArgb(uint32_t c) { return pixel::Pack565(c); }
  static constexpr int kFields = 3;
  static constexpr Field kField[3] = {{11, 0x1F}, {5, 0x3F}, {0, 0x1F}};
};
struct Argb4444 {
  // The alpha nibble lies outside the key bits, so a key matches whatever alpha a pixel has.
  static constexpr uint32_t kKeyBits = 0x0FFF;
  static uint32_t ReduceKey(uint32_t key) { return pixel::Pack444(key); }
  static uint32_t ToArgb(uint32_t p) {
    // Multiplying a nibble by 0x11 widens it to 8 bits, so 0xA becomes 0xAA and 0xF becomes 0xFF.
    return ((p >> 12) & 0xF) * 0x11 << 24 | ((p >> 8) & 0xF) * 0x11 << 16 | ((p >> 4) & 0xF) * 0x11 << 8 |
           (p & 0xF) * 0x11;
  }
  // Only the top nibble of the alpha is kept, so 0x7F is stored as 7.
  static uint32_t FromArgb(uint32_t c) { return (pixel::Alpha(c) >> 4) << 12 | pixel::Pack444(c); }
  static constexpr int kFields = 4;
  static constexpr Field kField[4] = {{12, 0xF}, {8, 0xF}, {4, 0xF}, {0, 0xF}};
};
struct Argb888 {
  static constexpr uint32_t kKeyBits = pixel::kRgbMask;
  static uint32_t ReduceKey(uint32_t key) { return key & pixel::kRgbMask; }
  static uint32_t ToArgb(uint32_t p) { return pixel::kOpaque | p; }
  static uint32_t FromArgb(uint32_t c) { return c & pixel::kRgbMask; }
  static constexpr int kFields = 3;
  static constexpr Field kField[3] = {{16, 0xFF}, {8, 0xFF}, {0, 0xFF}};
};
struct ArgbX888 : Argb888 {
  // The top byte is kept as given. Argb888 drops it, because its layout stores only 3 bytes.
  // ToArgb still reads it as opaque.
  static uint32_t FromArgb(uint32_t c) { return c; }
};
struct Argb8888 : Argb888 {
  static uint32_t ToArgb(uint32_t p) { return p; }
  static uint32_t FromArgb(uint32_t c) { return c; }
  // Alpha is a fourth blended field here, so a constant alpha also mixes the stored alphas.
  static constexpr int kFields = 4;
  static constexpr Field kField[4] = {{24, 0xFF}, {16, 0xFF}, {8, 0xFF}, {0, 0xFF}};
};

template <class Raw>
uint32_t Get(const uint8_t* row, int x) {
  return Raw::Load(row, x);
}
template <class Raw>
void Put(uint8_t* row, int x, uint32_t value) {
  Raw::Store(row, x, value);
}

template <class Raw>
void CopyRow(const RowSpan& s) {
  // memmove is used only for whole-byte layouts read forwards. It tolerates a source and target in
  // the same overlapping row. Mirrored spans and sub-byte layouts take the loop below.
  if constexpr (Raw::kBytes > 0) {
    if (s.sourceStep == 1) {
      std::memmove(s.target + s.targetX * Raw::kBytes, s.source + s.sourceX * Raw::kBytes,
                   static_cast<size_t>(s.count) * Raw::kBytes);
      return;
    }
  }
  // The source walks by sourceStep: sourceX 9, step -1 and count 3 read columns 9, 8 and 7 into
  // targetX, targetX + 1 and targetX + 2.
  for (int i = 0; i < s.count; ++i)
    Raw::Store(s.target, s.targetX + i, Raw::Load(s.source, s.sourceX + i * s.sourceStep));
}

template <class Raw, class Argb>
void CopyRowKeyed(const RowSpan& s, uint32_t key) {
  for (int i = 0; i < s.count; ++i) {
    const uint32_t value = Raw::Load(s.source, s.sourceX + i * s.sourceStep);
    // The key must already be in stored form (reduceKey). An unreduced 0x00RRGGBB key would not
    // match 16-bit values.
    if ((value & Argb::kKeyBits) != key) Raw::Store(s.target, s.targetX + i, value);
  }
}

template <class Argb>
uint32_t BlendStored(uint32_t a, uint32_t b, uint32_t alpha) {
  uint32_t result = b;
  for (int f = 0; f < Argb::kFields; ++f) {
    const Field field = Argb::kField[f];
    const uint32_t x = (a >> field.shift) & field.mask;
    const uint32_t y = (b >> field.shift) & field.mask;
    // Each field becomes (alpha·source + (255 − alpha)·destination) / 255, truncated. For a 5-bit
    // field with alpha 128, source 31 and destination 0, this gives 3968 / 255 = 15. Bits outside
    // the fields, such as the 1555 alpha bit, keep the destination's value.
    result = (result & ~(field.mask << field.shift)) | ((alpha * x + (255 - alpha) * y) / 255) << field.shift;
  }
  return result;
}

template <class Raw, class Argb>
void CopyRowKeyedAlpha(const RowSpan& s, uint32_t key, int alpha) {
  for (int i = 0; i < s.count; ++i) {
    const uint32_t value = Raw::Load(s.source, s.sourceX + i * s.sourceStep);
    if ((value & Argb::kKeyBits) == key) continue;
    const int x = s.targetX + i;
    Raw::Store(s.target, x, BlendStored<Argb>(value, Raw::Load(s.target, x), static_cast<uint32_t>(alpha)));
  }
}

template <class Raw, class Argb>
void CombineRow(const RowSpan& s, bool keyed, uint32_t key, const ArgbStep& step) {
  for (int i = 0; i < s.count; ++i) {
    const int sourceX = s.sourceX + i * s.sourceStep;
    const uint32_t value = Raw::Load(s.source, sourceX);
    if (keyed && (value & Argb::kKeyBits) == key) continue;
    const int x = s.targetX + i;
    // Both pixels pass through 0xAARRGGBB, and the result is packed back by FromArgb, so channels
    // the format cannot hold are lost. sourceX lets the combine index a per-column alpha row.
    const uint32_t combined = step.combine(Argb::ToArgb(value), Argb::ToArgb(Raw::Load(s.target, x)), step, sourceX);
    Raw::Store(s.target, x, Argb::FromArgb(combined));
  }
}

template <class Raw, class Argb, int Depth>
constexpr PixelRoutines MakeRoutines() {
  // The initialisers are positional and must follow PixelRoutines' member order. The four nulls
  // are copyRowKeyedAlpha, combineRow, toArgb and fromArgb, filled below when the mapping has
  // fields.
  PixelRoutines r{Depth,   Argb::kKeyBits, Get<Raw>, Put<Raw>, CopyRow<Raw>,   CopyRowKeyed<Raw, Argb>,
                  nullptr, nullptr,        nullptr,  nullptr,  Argb::ReduceKey};
  if constexpr (Argb::kFields > 0) {
    r.copyRowKeyedAlpha = CopyRowKeyedAlpha<Raw, Argb>;
    r.combineRow = CombineRow<Raw, Argb>;
    r.toArgb = Argb::ToArgb;
    r.fromArgb = Argb::FromArgb;
  }
  return r;
}

constexpr PixelRoutines kP1 = MakeRoutines<Bits1, NoArgb, 1>();
constexpr PixelRoutines kP4 = MakeRoutines<Bits4, NoArgb, 4>();
constexpr PixelRoutines kP8 = MakeRoutines<Bytes1, NoArgb, 8>();
// A1R5G5B5 and X1R5G5B5 share depth 15, and A4R4G4B4 shares 16 with R5G6B5. A depth alone
// therefore cannot name them, which is why RoutinesForDepth picks the layouts without alpha.
constexpr PixelRoutines kA1R5G5B5 = MakeRoutines<Bytes2, Argb1555, 15>();
constexpr PixelRoutines kX1R5G5B5 = MakeRoutines<Bytes2, Argb555, 15>();
constexpr PixelRoutines kR5G6B5 = MakeRoutines<Bytes2, Argb565, 16>();
constexpr PixelRoutines kA4R4G4B4 = MakeRoutines<Bytes2, Argb4444, 16>();
constexpr PixelRoutines kR8G8B8 = MakeRoutines<Bytes3, Argb888, 24>();
constexpr PixelRoutines kX8R8G8B8 = MakeRoutines<Bytes4, ArgbX888, 32>();
constexpr PixelRoutines kA8R8G8B8 = MakeRoutines<Bytes4, Argb8888, 32>();

}  // namespace

const PixelRoutines* RoutinesForFormat(ImageFormat format) {
  switch (format) {
    case IF_P1: return &kP1;
    case IF_P4: return &kP4;
    // IF_A8 shares the 8-bit palette table: one byte per pixel with no ARGB mapping, so it has no
    // blending or combining.
    case IF_P8:
    case IF_A8: return &kP8;
    case IF_A1R5G5B5: return &kA1R5G5B5;
    case IF_X1R5G5B5: return &kX1R5G5B5;
    case IF_R5G6B5: return &kR5G6B5;
    case IF_A4R4G4B4: return &kA4R4G4B4;
    case IF_R8G8B8: return &kR8G8B8;
    case IF_X8R8G8B8: return &kX8R8G8B8;
    case IF_A8R8G8B8: return &kA8R8G8B8;
    default: return nullptr;
  }
}

// This gives raw values without alpha for a depth: 15 is X1R5G5B5 and 32 is X8R8G8B8.
const PixelRoutines* RoutinesForDepth(int depth) {
  switch (depth) {
    case 1: return &kP1;
    case 4: return &kP4;
    case 8: return &kP8;
    case 15: return &kX1R5G5B5;
    case 16: return &kR5G6B5;
    case 24: return &kR8G8B8;
    case 32: return &kX8R8G8B8;
    default: return nullptr;
  }
}

// Depths 24 and 32 return the colour unmasked, so any top byte stays in it. Palette depths give 0.
uint32_t ReduceColour(uint32_t rgb, int depth) {
  switch (depth) {
    case 15: return pixel::Key555(rgb);
    case 16: return pixel::Key565(rgb);
    case 24:
    case 32: return rgb;
    default: return 0;
  }
}

}  // namespace corvane
