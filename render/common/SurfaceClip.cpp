#include "render/common/SurfaceClip.h"

#include <algorithm>
#include <cstdint>

namespace corvane {
namespace {

// One axis of a copy: `length` pixels from `src` onto `dst`.
struct Span {
  int64_t src, dst, length;
};

// Keeps the part of the span whose side `first` lies in lo..hi. A cut at the
// low end of one side moves the other side's start unless reversed, where it
// shortens the far end instead.
void Cut(Span& span, int64_t Span::*first, int64_t Span::*other, int64_t lo, int64_t hi, bool reversed) {
  const int64_t before = std::max<int64_t>(0, lo - span.*first);
  const int64_t after = std::max<int64_t>(0, span.*first + span.length - 1 - hi);
  if (before + after >= span.length) {
    span.length = 0;
    return;
  }
  span.*first += before;
  span.*other += reversed ? after : before;
  span.length -= before + after;
}

bool ClipAxis(int& src, int& dst, int& length, int srcLo, int srcHi, int dstLo, int dstHi, bool reversed) {
  Span span{src, dst, length};
  if (span.length <= 0) return false;
  Cut(span, &Span::src, &Span::dst, srcLo, srcHi, reversed);
  if (span.length > 0) Cut(span, &Span::dst, &Span::src, dstLo, dstHi, reversed);
  if (span.length <= 0) return false;
  src = static_cast<int>(span.src);
  dst = static_cast<int>(span.dst);
  length = static_cast<int>(span.length);
  return true;
}

}  // namespace

bool ClipCopy(CopyRect& copy, const ClipRect& source, const ClipRect& destination, bool mirrorX, bool flipY) {
  CopyRect clipped = copy;
  if (!ClipAxis(clipped.srcX, clipped.dstX, clipped.width, source.left, source.right, destination.left,
                destination.right, mirrorX) ||
      !ClipAxis(clipped.srcY, clipped.dstY, clipped.height, source.top, source.bottom, destination.top,
                destination.bottom, flipY)) {
    return false;
  }
  copy = clipped;
  return true;
}

}  // namespace corvane
