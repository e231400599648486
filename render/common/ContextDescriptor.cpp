/*
 * Keeps a surface's derived state in step with its pixels. Every call that replaces or reshapes
 * them (copy constructor, ConvertSelfTo, SetData, CreateData) ends in ResetSurface. ResetSurface
 * picks the format's routines, widens the clip to the whole image and clears the invalid mark.
 * AttachView instead builds a view on a parent's pixels with the parent's clip, and direct pixel
 * access goes through the routines within the image bounds.
 */
#include "render/common/ContextDescriptor.h"

#include <algorithm>
#include <cstring>

#include "base/Log.h"
#include "imaging/Palette.h"
#include "render/common/GFXPage.h"

namespace corvane {

ContextDescriptor::ContextDescriptor(const ContextDescriptor& other) : ImageData() {
  colorKey = other.colorKey;
  if (other.palette) palette = new Palette(*other.palette);
  if (other.data &&
      Allocate("ContextDescriptor::ContextDescriptor", other.width, other.height, other.format, other.pitch)) {
    // Each row is copied by its natural width in bytes, so any padding past it is not copied. A
    // failed allocation leaves a surface without data and, after ResetSurface, without routines.
    for (int y = 0; y < height; ++y) std::memcpy(GetLine(y), other.GetLine(y), static_cast<size_t>(naturalPitch));
  }
  ResetSurface();
}

void ContextDescriptor::ResetSurface() {
  routines_ = data ? RoutinesForFormat(format) : nullptr;
  // Any earlier clip is lost; a 0 x 0 image gets right and bottom -1, an empty clip.
  clip_ = ClipRect{0, 0, width - 1, height - 1};
  invalid_ = false;
}

bool ContextDescriptor::ConvertSelfTo(ImageFormat newFormat, int newPitch, bool useColorKey, uint32_t key, int x, int y,
                                      int w, int h) {
  const bool converted = ImageData::ConvertSelfTo(newFormat, newPitch, useColorKey, key, x, y, w, h);
  // Runs even when the conversion fails.
  ResetSurface();
  return converted;
}

bool ContextDescriptor::SetData(int newWidth, int newHeight, int newPitch, ImageFormat newFormat, void* newData) {
  const bool attached = ImageData::SetData(newWidth, newHeight, newPitch, newFormat, newData);
  ResetSurface();
  return attached;
}

bool ContextDescriptor::CreateData(int newWidth, int newHeight, ImageFormat newFormat, int newPitch) {
  const bool created = ImageData::CreateData(newWidth, newHeight, newFormat, newPitch);
  ResetSurface();
  return created;
}

bool ContextDescriptor::AttachPage(const GFXPage& page) {
  const ImageFormat pageFormat = FormatFromDepth(page.GetDepth());
  if (!SetData(page.GetWidth(), page.GetHeight(), page.GetPitch(), pageFormat, page.GetPixels())) return false;
  if (page.GetDepth() <= 8) SetPalette(page.GetPalette());
  return true;
}

bool ContextDescriptor::AttachView(const ContextDescriptor& parent, int x, int y, int viewWidth, int viewHeight,
                                   const Palette* viewPalette) {
  if (&parent == this) return false;
  // Own data is released first, so a rejected view is left without pixels and marked invalid.
  ReleaseData();
  ResetSurface();
  if (viewPalette) SetPalette(viewPalette);
  const int bits = parent.GetBitsPerPixel();
  // For sub-byte formats x must start a byte: at 4 bits, x 2 is allowed but x 3 (12 bits) is not.
  const bool byteAligned = bits >= 8 || (x * bits) % 8 == 0;
  if (!parent.data || x < 0 || y < 0 || x > parent.clip_.right || y > parent.clip_.bottom || !byteAligned) {
    invalid_ = true;
    return false;
  }
  // The size is cut to the parent: width 20 at x 90 of a 100-wide parent gives 10.
  viewWidth = std::min(viewWidth, parent.width - x);
  viewHeight = std::min(viewHeight, parent.height - y);
  if (!ImageData::SetData(viewWidth, viewHeight, parent.pitch, parent.format, parent.GetPixelAddress(x, y))) {
    invalid_ = true;
    return false;
  }
  routines_ = RoutinesForFormat(format);
  // The parent's clip is moved by the offset and cut to the view: a parent left edge of 10 at x 4
  // gives left 6, and a parent edge before the view gives 0.
  clip_ = ClipRect{std::max(0, parent.clip_.left - x), std::max(0, parent.clip_.top - y),
                   std::min(width - 1, parent.clip_.right - x), std::min(height - 1, parent.clip_.bottom - y)};
  return true;
}

void ContextDescriptor::SetClip(int left, int top, int right, int bottom) {
  // SetClip(8, 0, 2, 5) becomes columns 2..8, and then each edge is clamped into the image.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  clip_ = ClipRect{std::max(left, 0), std::max(top, 0), std::min(right, width - 1), std::min(bottom, height - 1)};
}

void ContextDescriptor::PutDirectPixel(int x, int y, uint32_t value) {
  if (!data || x < 0 || x >= width || y < 0 || y >= height) return;
  if (!routines_) {
    LogWarning("ContextDescriptor::PutDirectPixel unsupported depth %d\n", GetBitsPerPixel());
    return;
  }
  routines_->put(GetLine(y), x, value);
}

uint32_t ContextDescriptor::GetDirectPixel(int x, int y) const {
  if (!data || x < 0 || x >= width || y < 0 || y >= height) return 0;
  if (!routines_) {
    LogWarning("ContextDescriptor::GetDirectPixel unsupported depth %d\n", GetBitsPerPixel());
    return 0;
  }
  return routines_->get(GetLine(y), x);
}

}  // namespace corvane
