#pragma once
// Row walk of a clipped copy between two surfaces of the same format.
#include <cstring>
#include <functional>
#include <vector>

#include "render/common/ContextDescriptor.h"

namespace corvane {

// Calls visit(span, sourceY) for each row of the copy. With mirrorX the
// source columns run right to left, with flipY the source rows bottom to
// top. When source and destination rows share memory (a copy within one
// image) the source rows are read from a snapshot, so no source pixel is
// overwritten before it is read.
template <class Visit>
void ForEachCopyRow(const ContextDescriptor& source, const ContextDescriptor& destination, const CopyRect& copy,
                    bool mirrorX, bool flipY, Visit visit) {
  const size_t rowBytes = static_cast<size_t>(source.GetNaturalPitch());
  const uint8_t* sourceFirst = source.GetLine(copy.srcY);
  const uint8_t* sourceEnd = source.GetLine(copy.srcY + copy.height - 1) + rowBytes;
  const uint8_t* targetFirst = destination.GetLine(copy.dstY);
  const uint8_t* targetEnd = destination.GetLine(copy.dstY + copy.height - 1) + destination.GetNaturalPitch();
  const std::less<const uint8_t*> before;
  std::vector<uint8_t> snapshot;
  if (before(sourceFirst, targetEnd) && before(targetFirst, sourceEnd)) {
    snapshot.resize(rowBytes * static_cast<size_t>(copy.height));
    for (int r = 0; r < copy.height; ++r)
      std::memcpy(&snapshot[rowBytes * size_t(r)], source.GetLine(copy.srcY + r), rowBytes);
  }
  for (int r = 0; r < copy.height; ++r) {
    const int sourceY = flipY ? copy.srcY + copy.height - 1 - r : copy.srcY + r;
    const uint8_t* sourceRow =
        snapshot.empty() ? source.GetLine(sourceY) : &snapshot[rowBytes * size_t(sourceY - copy.srcY)];
    const RowSpan span{sourceRow,        mirrorX ? copy.srcX + copy.width - 1 : copy.srcX,
                       mirrorX ? -1 : 1, destination.GetLine(copy.dstY + r),
                       copy.dstX,        copy.width};
    visit(span, sourceY);
  }
}

}  // namespace corvane
