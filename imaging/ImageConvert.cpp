// ConvertInto and ConvertSelfTo: clipping, the temporary palette of palette
// sources, and dispatch to the conversion tables.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/Log.h"
#include "imaging/ImageData.h"
#include "imaging/Palette.h"
#include "imaging/PixelRows.h"

namespace corvane {
namespace pixel {

ConvertFn FindConversion(ImageFormat source, ImageFormat target) {
  for (auto table : {PaletteConversions(), Conversions16Bit(), Conversions24And32Bit(), ConversionsA8()}) {
    for (const ConversionEntry& entry : table) {
      if (entry.source == source && entry.target == target) return entry.convert;
    }
  }
  return nullptr;
}

}  // namespace pixel

namespace {

// Entries of the temporary palette a palette source converts through.
uint32_t WorkPaletteEntries(ImageFormat source) {
  switch (source) {
    case IF_P8: return 256;
    case IF_P4: return 16;
    case IF_P2: return 4;
    case IF_P1: return 2;
    default: return 0;
  }
}

// The source's first entries (the rest black), or the grey ramp i = (i, i, i)
// when it has no palette.
void BuildWorkPalette(const Palette* source, uint32_t entries, Palette& work) {
  work.Create(entries);
  const uint32_t copied = source ? std::min(entries, source->GetCount()) : entries;
  for (uint32_t i = 0; i < copied; ++i) {
    const auto grey = static_cast<uint8_t>(i);
    const uint8_t* rgb = source ? source->GetEntries() + 3 * i : nullptr;
    work.SetColor(static_cast<int>(i), rgb ? rgb[0] : grey, rgb ? rgb[1] : grey, rgb ? rgb[2] : grey);
  }
}

// 0x00RRGGBB for each entry of the temporary palette.
void FillColorTable(const Palette& work, uint32_t (&colors)[256]) {
  const uint8_t* rgb = work.GetEntries();
  const uint32_t count = std::min<uint32_t>(work.GetCount(), 256);
  for (uint32_t i = 0; i < count; ++i, rgb += 3) colors[i] = uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
}

// Sub-byte sources (P4, P2, P1) ignore x and y and read rows from the top:
// their pixels need not start on a byte.
bool ReadsRowsFromTop(ImageFormat source) { return source == IF_P4 || source == IF_P2 || source == IF_P1; }

// Applies w, h of 0 (full size) and clips the rectangle to a source of
// width x height. A top-read source starts at (0, 0) and repeats row 0
// below its last row, so only its width bounds it. A rectangle starting at a
// negative position is refused (logged under `operation`).
bool ClipToSource(const char* operation, bool fromTop, int width, int height, int& x, int& y, int& w, int& h) {
  if (w == 0) w = width;
  if (h == 0) h = height;
  if (fromTop) {
    x = y = 0;
    w = std::min(w, width);
    return true;
  }
  if (x < 0 || y < 0) {
    LogInfo("%s rectangle starts outside the source at (%d,%d)", operation, x, y);
    return false;
  }
  w = std::min(w, width - x);
  h = std::min(h, height - y);
  return true;
}

}  // namespace

bool ImageData::ConvertInto(ImageData* target, bool useColorKey, uint32_t key, int x, int y, int w, int h) const {
  return ConvertWithPalette(target, useColorKey, key, x, y, w, h, nullptr);
}

bool ImageData::ConvertWithPalette(ImageData* target, bool useColorKey, uint32_t key, int x, int y, int w, int h,
                                   Palette* workPalette) const {
  if (!target) {
    LogInfo("ImageData::ConvertInto no targetdata");
    return false;
  }
  const bool plainCopy = format == target->format && !useColorKey;
  pixel::ConvertFn convert = nullptr;
  if (!plainCopy) {
    convert = pixel::FindConversion(format, target->format);
    if (!convert) {
      LogInfo("ImageData::ConvertInto missing conversion code from %d to %d", static_cast<int>(format),
              static_cast<int>(target->format));
      return false;
    }
  }
  const bool fromTop = !plainCopy && ReadsRowsFromTop(format);
  if (!ClipToSource("ImageData::ConvertInto", fromTop, width, height, x, y, w, h)) return false;
  w = std::min(w, target->width);
  h = std::min(h, target->height);
  if (!data || !target->data) w = 0;

  Palette work;
  const uint32_t entries = plainCopy ? 0 : WorkPaletteEntries(format);
  if (entries > 0) {
    BuildWorkPalette(palette, entries, work);
    if (workPalette) *workPalette = work;
  }
  if (w < 1 || h < 1) return true;

  if (plainCopy) {
    const auto rowBytes = static_cast<size_t>(corvane::GetNaturalPitch(format, w));
    for (int r = 0; r < h; ++r) std::memcpy(target->GetLine(r), GetPixelAddress(x, y + r), rowBytes);
    return true;
  }
  uint32_t colors[256] = {};
  if (entries > 0) FillColorTable(work, colors);
  const uint32_t rgbKey = key & pixel::kRgbMask;
  const pixel::ConversionJob job{
      .source = GetPixelAddress(x, y),
      .sourcePitch = pitch,
      .sourceRows = fromTop ? height : h,
      .target = target->data,
      .targetPitch = target->pitch,
      .width = w,
      .height = h,
      .useKey = useColorKey,
      .key = rgbKey,
      .key555 = pixel::Key555(rgbKey),
      .key565 = pixel::Key565(rgbKey),
      .colors = colors,
  };
  convert(job);
  return true;
}

bool ImageData::ConvertSelfTo(ImageFormat newFormat, int newPitch, bool useColorKey, uint32_t key, int x, int y, int w,
                              int h) {
  if (newFormat == format && (!useColorKey || !FormatHasAlpha(format))) return true;
  // Pitch 0 is the natural pitch at the current width; one too large for
  // 32 bits is left to Allocate, which then refuses the size.
  const int64_t natural = corvane::GetNaturalPitch(newFormat, width);
  if (newPitch == 0 && natural <= INT32_MAX) newPitch = static_cast<int>(natural);
  // Clipped as ConvertInto clips, so the new pixels are exactly what was
  // converted and width and height can follow them.
  if (!ClipToSource("ImageData::ConvertSelfTo", ReadsRowsFromTop(format), width, height, x, y, w, h)) return false;
  ImageData converted;
  if (!converted.Allocate("ImageData::ConvertSelfTo", w, h, newFormat, newPitch)) return false;
  Palette work;
  if (!ConvertWithPalette(&converted, useColorKey, key, x, y, w, h, &work)) {
    LogInfo("ImageData::ConvertSelfTo Unsupported Conversion %d to %d (%d,%x).\n", static_cast<int>(format),
            static_cast<int>(newFormat), useColorKey ? 1 : 0, key);
    return false;
  }
  ReleaseData();
  std::swap(data, converted.data);
  std::swap(ownsData, converted.ownsData);
  width = converted.width;
  height = converted.height;
  pitch = converted.pitch;
  naturalPitch = converted.naturalPitch;
  format = newFormat;
  colorKey = key;
  SetPalette(newFormat == IF_P8 ? &work : nullptr);
  return true;
}

}  // namespace corvane
