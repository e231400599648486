// Copies through a run-length transparency mask.
#include <algorithm>

#include "render/common/CombineSteps.h"
#include "render/common/ContextDescriptor.h"
#include "render/common/CopyRows.h"
#include "render/common/TransparencyMask.h"

namespace corvane {
namespace {

// Reads the records of a mask, never past its end.
class MaskReader {
 public:
  // next_ walks forward one row record at a time, and end_ bounds every read.
  explicit MaskReader(const TransparencyMask& mask) : next_(mask.GetData()), end_(next_ + mask.GetLength()) {}

  // The run bytes of the next row; false when the block ends early.
  bool NextRow(const uint8_t*& runs, int& count) {
    // A record is a two-byte little-endian run count followed by that many run bytes, so 03 00 a b
    // c is a row of three runs. Fewer than two bytes left, or fewer run bytes than the count, ends
    // the mask.
    if (end_ - next_ < 2) return false;
    count = next_[0] | next_[1] << 8;
    if (end_ - next_ - 2 < count) return false;
    runs = next_ + 2;
    next_ += 2 + count;
    return true;
  }

 private:
  const uint8_t* next_;
  const uint8_t* end_;
};

}  // namespace

void ContextDescriptor::CopyAreaCompressed(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                           const TransparencyMask* mask, const ImageData* shade,
                                           ContextDescriptor* destination) {
  CopyAreaCompressedColorized(srcX, srcY, w, h, dstX, dstY, mask, shade, destination, 0xFFFFFFFFu);
}

void ContextDescriptor::CopyAreaCompressedColorized(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                                    const TransparencyMask* mask, const ImageData* shade,
                                                    ContextDescriptor* destination, uint32_t colour) {
  if (!mask || !mask->GetData()) return;
  CopyRect copy{srcX, srcY, w, h, dstX, dstY};
  ContextDescriptor* target = PrepareCopy(copy, destination, ConvertNotice::Compressed);
  // The mask must describe this image, row for row.
  if (!target || mask->GetWidth() != width || mask->GetHeight() != height) return;
  const bool colourised = colour != 0xFFFFFFFFu;
  // Colourising needs the combining routine; without it nothing is drawn, rather than drawing
  // uncoloured.
  if (colourised && !routines_->combineRow) return;
  // Partial runs are blended only with a shade image of this size and a combining routine;
  // otherwise they are drawn like opaque runs.
  const bool shaded = shade && shade->GetData() && shade->GetBitsPerPixel() == 8 && shade->GetWidth() == width &&
                      shade->GetHeight() == height && routines_->combineRow;
  ArgbStep opaqueStep;
  opaqueStep.combine = ColorizedStep;
  opaqueStep.colour = colour;
  ArgbStep partialStep;
  partialStep.combine = MaskedStep;
  partialStep.colour = colour;

  // Records of the rows above the copy are jumped over.
  MaskReader reader(*mask);
  const uint8_t* runs = nullptr;
  int count = 0;
  // The reader reads records in order only, so the records of the rows above the clipped start are
  // read and dropped. A mask too short for them draws nothing.
  for (int y = 0; y < copy.srcY; ++y) {
    if (!reader.NextRow(runs, count)) return;
  }
  bool maskEnded = false;
  const int firstX = copy.srcX;
  const int endX = copy.srcX + copy.width;
  ForEachCopyRow(*this, *target, copy, false, false, [&](const RowSpan& row, int sourceY) {
    // Each visited row consumes one record, which relies on rows coming top-down from copy.srcY.
    // Once the mask runs out, no later row is drawn.
    if (maskEnded || !reader.NextRow(runs, count)) {
      maskEnded = true;
      return;
    }
    if (shaded) partialStep.alphaRow = shade->GetLine(sourceY);
    int x = 0;
    for (int i = 0; i < count && x < endX; ++i) {
      const uint8_t run = runs[i];
      // The low six bits give the run length, with 0 standing for the full width, capped at what
      // is left of the row. With firstX 3 and endX 10, a run of 5 from x 0 draws source columns 3
      // and 4 at target columns targetX and targetX + 1.
      const int length = std::min((run & 0x3F) == 0 ? width : run & 0x3F, width - x);
      const int from = std::max(x, firstX);
      const int to = std::min(x + length, endX);
      x += length;
      if (from >= to || (run & TransparencyMask::kTransparent)) continue;
      const RowSpan span{row.source, from, 1, row.target, row.targetX + from - firstX, to - from};
      if ((run & TransparencyMask::kPartial) && shaded)
        routines_->combineRow(span, false, 0, partialStep);
      else if (colourised)
        routines_->combineRow(span, false, 0, opaqueStep);
      else
        routines_->copyRow(span);
    }
  });
}

}  // namespace corvane
