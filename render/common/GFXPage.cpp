/*
 * Implements the clipped drawing primitives. Attach takes caller-owned pixels and resets the clip;
 * SetClip keeps the clip rectangle inside the page. PutPixel and HLine add the origin, reject
 * whatever lies outside the clip and write stored values through the PixelRoutines for the page's
 * depth, which they look up on every call.
 */
#include "render/common/GFXPage.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/Log.h"
#include "render/common/PixelRoutines.h"

namespace corvane {

void GFXPage::Attach(uint8_t* pixels, int width, int height, int pitch, int depth, const Palette* palette) {
  // The number of bytes one row needs, rounded up, with depth 15 stored in 16 bits: 10 pixels at
  // depth 4 need (40 + 7) / 8 = 5 bytes. It is computed in 64 bits so a large width cannot
  // overflow.
  const int64_t rowBytes = (int64_t{width} * (depth == 15 ? 16 : depth) + 7) / 8;
  pixels_ = width >= 0 && height >= 0 && pitch >= rowBytes ? pixels : nullptr;
  width_ = width;
  height_ = height;
  pitch_ = pitch;
  depth_ = depth;
  palette_ = palette;
  // Only depth 15 gets a tag; every other depth starts untagged.
  formatTag_ = depth == 15 ? kTag555 : 0;
  SetClip(-1, -1, -1, -1);
}

void GFXPage::SetClip(int left, int top, int right, int bottom) {
  if (left == -1 && top == -1 && right == -1 && bottom == -1) {
    clipLeft_ = clipTop_ = 0;
    // On a page of width or height 0 this gives right or bottom -1, below 0, which is an empty
    // clip.
    clipRight_ = width_ - 1;
    clipBottom_ = height_ - 1;
    return;
  }
  if (width_ <= 0 || height_ <= 0) {
    clipLeft_ = clipTop_ = 0;
    clipRight_ = clipBottom_ = -1;
    return;
  }
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Clamping pulls a rectangle that lies wholly outside the page onto its edge: 200 to 300 on a
  // page 100 wide becomes 99 to 99.
  clipLeft_ = std::clamp(left, 0, width_ - 1);
  clipRight_ = std::clamp(right, 0, width_ - 1);
  clipTop_ = std::clamp(top, 0, height_ - 1);
  clipBottom_ = std::clamp(bottom, 0, height_ - 1);
}

uint32_t GFXPage::ReduceColour(uint32_t rgb) const { return corvane::ReduceColour(rgb, depth_); }

void GFXPage::PutPixel(int x, int y, uint32_t value, bool raw) {
  const PixelRoutines* routines = RoutinesForDepth(depth_);
  if (!routines) {
    LogError("GFXPage::PutPixel unsupported depth %d\n", depth_);
    return;
  }
  // The sums are 64-bit so the origin cannot wrap a coordinate into the page. Since the clip lies
  // inside the page and the pitch holds a full row, any address that passes the check falls inside
  // the pixels.
  const int64_t px = raw ? x : int64_t{x} + originX_;
  const int64_t py = raw ? y : int64_t{y} + originY_;
  if (!pixels_ || px < clipLeft_ || px > clipRight_ || py < clipTop_ || py > clipBottom_) return;
  routines->put(pixels_ + py * pitch_, static_cast<int>(px), value);
}

void GFXPage::HLine(int x1, int x2, int y, uint32_t value, bool raw) {
  const PixelRoutines* routines = RoutinesForDepth(depth_);
  if (!routines) {
    LogError("GFXPage::HLine unsupported depth %d\n", depth_);
    return;
  }
  int64_t left = raw ? x1 : int64_t{x1} + originX_;
  int64_t right = raw ? x2 : int64_t{x2} + originX_;
  const int64_t py = raw ? y : int64_t{y} + originY_;
  if (left > right) std::swap(left, right);
  if (!pixels_ || right < clipLeft_ || left > clipRight_ || py < clipTop_ || py > clipBottom_) return;
  const int from = static_cast<int>(std::max<int64_t>(left, clipLeft_));
  const int to = static_cast<int>(std::min<int64_t>(right, clipRight_));
  uint8_t* row = pixels_ + py * pitch_;
  // Sub-byte depths fill the whole bytes of the span at once.
  const int perByte = depth_ == 1 ? 8 : depth_ == 4 ? 2 : 0;
  if (perByte != 0) {
    // At depth 1, a span from 3 to 20 gives firstWhole (3 + 7) / 8 = 1 and endWhole 21 / 8 = 2.
    // Pixels 3 to 7 and 16 to 20 are then put one by one, and byte 1 (pixels 8 to 15) is set at
    // once.
    const int firstWhole = (from + perByte - 1) / perByte;
    const int endWhole = (to + 1) / perByte;
    if (firstWhole < endWhole) {
      for (int x = from; x < firstWhole * perByte; ++x) routines->put(row, x, value);
      // Depth 1 sets all bits for any non-zero value; depth 4 repeats the low nibble, so 0xA gives
      // 0xAA.
      const uint8_t fill = depth_ == 1 ? (value ? 0xFF : 0x00) : static_cast<uint8_t>((value & 0xF) * 0x11);
      std::memset(row + firstWhole, fill, static_cast<size_t>(endWhole - firstWhole));
      for (int x = endWhole * perByte; x <= to; ++x) routines->put(row, x, value);
      return;
    }
  }
  // Spans that cover no whole byte also come here, since then firstWhole is not below endWhole.
  for (int x = from; x <= to; ++x) routines->put(row, x, value);
}

}  // namespace corvane
