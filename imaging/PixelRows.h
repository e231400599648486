#pragma once
// Row walking for the conversions: a job describes the clipped rectangle,
// pixel codecs read and write one stored pixel by column, and Map applies a
// per-pixel rule from one codec to another.
#include <cstdint>
#include <cstring>
#include <span>

#include "imaging/ImageFormat.h"
#include "imaging/PixelChannels.h"

namespace corvane::pixel {

struct ConversionJob {
  const uint8_t* source;  // first source row, at the rectangle's first pixel
  int64_t sourcePitch;
  int sourceRows;  // rows from `source` that exist; later rows read row 0
  uint8_t* target;
  int64_t targetPitch;
  int width;
  int height;
  bool useKey;
  uint32_t key;     // 0x00RRGGBB
  uint32_t key555;  // the key reduced to the 16-bit formats
  uint32_t key565;
  const uint32_t* colors;  // 0x00RRGGBB by palette index (palette sources)

  const uint8_t* SourceRow(int r) const { return source + (r < sourceRows ? r : 0) * sourcePitch; }
  uint8_t* TargetRow(int r) const { return target + r * targetPitch; }
  // Whether the low 24 bits of a 32-bit pixel take the key (only with a key).
  bool IsKey(uint32_t p) const { return useKey && (p & kRgbMask) == key; }
};

using ConvertFn = void (*)(const ConversionJob&);
using PixelRule = uint32_t (*)(uint32_t value, const ConversionJob&);

// Codecs: Load(row, column) and Store(row, column, value). Words are stored
// little-endian; rows need not be aligned.
struct Px8 {
  static uint32_t Load(const uint8_t* row, int c) { return row[c]; }
  static void Store(uint8_t* row, int c, uint32_t v) { row[c] = static_cast<uint8_t>(v); }
};
struct Px16 {
  static uint32_t Load(const uint8_t* row, int c) {
    uint16_t v;
    std::memcpy(&v, row + 2 * c, 2);
    return v;
  }
  static void Store(uint8_t* row, int c, uint32_t v) {
    const uint16_t word = static_cast<uint16_t>(v);
    std::memcpy(row + 2 * c, &word, 2);
  }
};
// Bytes blue, green, red; loads as 0x00RRGGBB.
struct Px24 {
  static uint32_t Load(const uint8_t* row, int c) {
    const uint8_t* p = row + 3 * c;
    return uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
  }
  // One 4-byte read that takes in the next pixel's first byte, so only for
  // pixels before the last of a row; much faster than three byte reads.
  static uint32_t LoadWithin(const uint8_t* row, int c) {
    uint32_t v;
    std::memcpy(&v, row + 3 * c, 4);
    return v & kRgbMask;
  }
  static void Store(uint8_t* row, int c, uint32_t v) {
    uint8_t* p = row + 3 * c;
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
  }
};
struct Px32 {
  static uint32_t Load(const uint8_t* row, int c) {
    uint32_t v;
    std::memcpy(&v, row + 4 * c, 4);
    return v;
  }
  static void Store(uint8_t* row, int c, uint32_t v) { std::memcpy(row + 4 * c, &v, 4); }
};
// 32-bit pixels whose fourth byte is left as it was.
struct Px32Rgb {
  static void Store(uint8_t* row, int c, uint32_t v) { Px24::Store(row + 4 * c, 0, v); }
};
// Sub-byte palette indices, leftmost pixel in the high bits.
struct Px4 {
  static uint32_t Load(const uint8_t* row, int c) { return (row[c >> 1] >> ((c & 1) ? 0 : 4)) & 0xF; }
};
struct Px2 {
  static uint32_t Load(const uint8_t* row, int c) { return (row[c >> 2] >> (6 - 2 * (c & 3))) & 3; }
};
struct Px1 {
  static uint32_t Load(const uint8_t* row, int c) { return (row[c >> 3] >> (7 - (c & 7))) & 1; }
};

// Calls visit(value, targetRow, column, job) for every pixel of the job,
// reading with LoadWithin where the codec has one (all but the last pixel of
// a row). The walk works on a local copy of the job: stores through the byte
// rows cannot alias it, so its fields stay in registers and loops vectorise.
template <class From, class Visit>
inline void VisitPixels(const ConversionJob& job, Visit visit) {
  const ConversionJob local = job;
  for (int r = 0; r < local.height; ++r) {
    const uint8_t* source = local.SourceRow(r);
    uint8_t* target = local.TargetRow(r);
    int c = 0;
    if constexpr (requires { From::LoadWithin(source, c); }) {
      for (; c < local.width - 1; ++c) visit(From::LoadWithin(source, c), target, c, local);
    }
    for (; c < local.width; ++c) visit(From::Load(source, c), target, c, local);
  }
}

// One table row: every target pixel is Rule of its source pixel.
template <class From, class To, PixelRule Rule>
void Map(const ConversionJob& job) {
  VisitPixels<From>(job, [](uint32_t value, uint8_t* row, int c, const ConversionJob& local) {
    To::Store(row, c, Rule(value, local));
  });
}

// A rule that takes the value as it stands (a plain copy or a channel move
// done by the codecs).
inline uint32_t Same(uint32_t value, const ConversionJob&) { return value; }

struct ConversionEntry {
  ImageFormat source;
  ImageFormat target;
  ConvertFn convert;
};

// The conversion tables, one per source family.
std::span<const ConversionEntry> PaletteConversions();
std::span<const ConversionEntry> Conversions16Bit();
std::span<const ConversionEntry> Conversions24And32Bit();
std::span<const ConversionEntry> ConversionsA8();

// The table row for a pair, or null when there is none.
ConvertFn FindConversion(ImageFormat source, ImageFormat target);

}  // namespace corvane::pixel
