// Format matching and clipping shared by the copy family, and the plain,
// mirrored and flipped copies.
#include "base/Log.h"
#include "render/common/ContextDescriptor.h"
#include "render/common/CopyRows.h"

namespace corvane {
namespace {

// Converts the source to the destination's format, reporting as the calling
// copy does.
bool MatchFormat(ContextDescriptor& source, ImageFormat target, ContextDescriptor::ConvertNotice notice) {
  using Notice = ContextDescriptor::ConvertNotice;
  // The format is read before conversion, so the messages name the original one.
  const ImageFormat own = source.GetFormat();
  // Only the Additive notice reports the mismatch up front, and it reports again after a
  // successful conversion.
  if (notice == Notice::Additive) {
    LogWarning("ContextDescriptor::CopyArea  Format not matching  (%d != %d)", static_cast<int>(own),
               static_cast<int>(target));
  }
  // The source converts itself and stays in the destination's format for later copies and draws.
  if (source.ConvertSelfTo(target)) {
    if (notice == Notice::Additive) {
      LogWarning("CopyArea - %x (%d,%d) Converted To %d!", static_cast<unsigned>(reinterpret_cast<uintptr_t>(&source)),
                 source.GetWidth(), source.GetHeight(), source.GetDepth());
    }
    return true;
  }
  // Quiet logs nothing; each other notice has its own message text.
  switch (notice) {
    case Notice::Quiet: break;
    case Notice::Plain:
      LogWarning("CopyArea: ConvertSelfTo failed");
      LogWarning("Format not matching  (%d != %d)", static_cast<int>(own), static_cast<int>(target));
      break;
    case Notice::Additive: LogWarning("CopyArea: ConvertSelfTo failed"); break;
    case Notice::Compressed:
      LogWarning("ContextDescriptor::CopyAreaCompressed Conversion from %d to %d failed", static_cast<int>(own),
                 static_cast<int>(target));
      break;
  }
  return false;
}

}  // namespace

// Returns null when either surface is invalid, the formats cannot be matched, or either side lacks
// pixels, or the source lacks routines after any conversion.
ContextDescriptor* ContextDescriptor::MatchTarget(ContextDescriptor* destination, ConvertNotice notice) {
  if (!destination) destination = this;
  if (invalid_ || destination->invalid_) return nullptr;
  // The format is matched before the data checks, so a source may be converted even when the copy
  // then finds no pixels and stops.
  if (destination->format != format && !MatchFormat(*this, destination->format, notice)) return nullptr;
  if (!data || !destination->data || !routines_) return nullptr;
  return destination;
}

ContextDescriptor* ContextDescriptor::PrepareCopy(CopyRect& copy, ContextDescriptor* destination, ConvertNotice notice,
                                                  bool mirrorX, bool flipY) {
  destination = MatchTarget(destination, notice);
  // The copies below pass ForEachCopyRow the same mirror and flip flags the clip was computed
  // with.
  if (!destination || !ClipCopy(copy, clip_, destination->clip_, mirrorX, flipY)) return nullptr;
  return destination;
}

void ContextDescriptor::CopyArea(int srcX, int srcY, int w, int h, int dstX, int dstY, ContextDescriptor* destination) {
  CopyRect copy{srcX, srcY, w, h, dstX, dstY};
  // On a failed conversion, Plain logs the failure and both formats.
  ContextDescriptor* target = PrepareCopy(copy, destination, ConvertNotice::Plain);
  if (!target) return;
  ForEachCopyRow(*this, *target, copy, false, false, [this](const RowSpan& span, int) { routines_->copyRow(span); });
}

void ContextDescriptor::CopyAreaMirrored(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                         ContextDescriptor* destination) {
  CopyRect copy{srcX, srcY, w, h, dstX, dstY};
  // Mirrored and flipped copies match formats quietly.
  ContextDescriptor* target = PrepareCopy(copy, destination, ConvertNotice::Quiet, true, false);
  if (!target) return;
  ForEachCopyRow(*this, *target, copy, true, false, [this](const RowSpan& span, int) { routines_->copyRow(span); });
}

void ContextDescriptor::CopyAreaFlipped(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                        ContextDescriptor* destination) {
  CopyRect copy{srcX, srcY, w, h, dstX, dstY};
  ContextDescriptor* target = PrepareCopy(copy, destination, ConvertNotice::Quiet, false, true);
  if (!target) return;
  ForEachCopyRow(*this, *target, copy, false, true, [this](const RowSpan& span, int) { routines_->copyRow(span); });
}

}  // namespace corvane
