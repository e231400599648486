#pragma once
// Clipping of a rectangle copy between two surfaces.
namespace corvane {

// Inclusive pixel bounds.
struct ClipRect {
  int left = 0, top = 0, right = -1, bottom = -1;
};

// A copy of `width` x `height` source pixels from (srcX, srcY) to the
// destination position (dstX, dstY).
struct CopyRect {
  int srcX, srcY, width, height, dstX, dstY;
};

// Cuts the copy to the source clip, then to the destination clip, moving the
// other side's position by what was cut. With mirrorX (flipY) the source
// columns (rows) are taken in reverse, so a cut on one side of the source
// moves the far side of the destination. False when nothing remains.
bool ClipCopy(CopyRect& copy, const ClipRect& source, const ClipRect& destination, bool mirrorX = false,
              bool flipY = false);

}  // namespace corvane
