#pragma once
// The per-format pixel routines of the software surfaces. Each entry is
// compiled for one stored layout, so the row loops do no format dispatch per
// pixel. Entries a format cannot serve are null, and the operations that need
// them then do nothing.
#include <cstdint>

#include "imaging/ImageFormat.h"

namespace corvane {

struct ArgbStep;
// Combines a source pixel with the destination pixel (both 0xAARRGGBB) into
// the value to store. `sourceX` is the source column, for per-pixel alpha.
using ArgbCombine = uint32_t (*)(uint32_t source, uint32_t destination, const ArgbStep& step, int sourceX);

struct ArgbStep {
  ArgbCombine combine = nullptr;
  uint32_t colour = 0xFFFFFFFFu;
  int alpha = 255;
  const uint8_t* alphaRow = nullptr;  // one alpha byte per source column
};

// One row segment: `count` pixels from source column sourceX, walking by
// sourceStep (1, or -1 for mirrored copies), onto target columns from targetX.
struct RowSpan {
  const uint8_t* source;
  int sourceX;
  int sourceStep;
  uint8_t* target;
  int targetX;
  int count;
};

struct PixelRoutines {
  int depth;         // 1, 4, 8, 15, 16, 24 or 32
  uint32_t keyBits;  // the bits of a stored value compared with a colour key
  uint32_t (*get)(const uint8_t* row, int x);
  void (*put)(uint8_t* row, int x, uint32_t value);
  void (*copyRow)(const RowSpan& span);
  // Skips source values whose colour bits equal the reduced key.
  void (*copyRowKeyed)(const RowSpan& span, uint32_t key);
  // Keyed; blends the stored channels with a constant alpha (1..254).
  void (*copyRowKeyedAlpha)(const RowSpan& span, uint32_t key, int alpha);
  // Reads both pixels as 0xAARRGGBB, stores step.combine of them; keyed when
  // `keyed` is set.
  void (*combineRow)(const RowSpan& span, bool keyed, uint32_t key, const ArgbStep& step);
  uint32_t (*toArgb)(uint32_t raw);
  uint32_t (*fromArgb)(uint32_t argb);
  // A 0x00RRGGBB colour key as the stored colour bits of this format (0 for
  // the palette formats).
  uint32_t (*reduceKey)(uint32_t key);
};

// Routines of a format; null for formats the surfaces cannot hold.
const PixelRoutines* RoutinesForFormat(ImageFormat format);
// Routines for the raw values of a bit depth (15 is 5-5-5, 16 is 5-6-5);
// null for unsupported depths.
const PixelRoutines* RoutinesForDepth(int depth);
// A 0x00RRGGBB colour reduced to the stored value of a depth: 5-5-5 for 15,
// 5-6-5 for 16, unchanged for 24 and 32, 0 for the others.
uint32_t ReduceColour(uint32_t rgb, int depth);

}  // namespace corvane
