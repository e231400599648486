// Image::GetImage lives with the surfaces it reads from.
#include "imaging/Image.h"

#include <algorithm>
#include <cstring>

#include "base/Log.h"
#include "render/common/GFXPage.h"

namespace corvane {

bool Image::GetImage(GFXPage* surface, int x, int y) {
  if (!surface) return false;
  const int pageDepth = surface->GetDepth();
  // Image and page depths of 15 and 16 count as equal, and the image takes the page's value, so a
  // 16-bit image that reads a 15-bit page reports 15 afterwards.
  if ((depth_ == 15 && pageDepth == 16) || (depth_ == 16 && pageDepth == 15)) depth_ = static_cast<uint8_t>(pageDepth);
  if (depth_ != pageDepth) {
    LogInfo("Image::GetImage Depth %u is not equal to actual screen.", unsigned{depth_});
    return false;
  }
  const uint32_t bytesPerPixel = GetFaktor(depth_);
  if (bytesPerPixel == 0 || data_.empty()) return false;
  // 64-bit clipping keeps x + width from overflowing; x = -1 with width 3 on a 4-wide page spans
  // columns 0 up to, not including, 2.
  const int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  const int64_t right = std::min<int64_t>(int64_t{x} + width_, surface->GetWidth());
  const int64_t bottom = std::min<int64_t>(int64_t{y} + height_, surface->GetHeight());
  if (left >= right || top >= bottom) return false;

  // A page the caller already locked stays locked; only a lock taken here is released.
  const bool lockedHere = !surface->IsLocked();
  if (lockedHere && !surface->BeginDraw()) return false;
  const size_t rowBytes = static_cast<size_t>(right - left) * bytesPerPixel;
  for (int64_t row = top; row < bottom; ++row) {
    const uint8_t* from = surface->GetPixels() + row * surface->GetPitch() + left * bytesPerPixel;
    // Subtracting x and y shifts the copy past clipped-off columns, so x = -1 writes page column 0
    // into image column 1.
    uint8_t* to = data_.data() + (row - y) * GetRowBytes() + (left - x) * bytesPerPixel;
    std::memcpy(to, from, rowBytes);
  }
  if (lockedHere) surface->EndDraw();
  return true;
}

}  // namespace corvane
