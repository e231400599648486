/*
 * Builds a software-renderer texture from a blank allocation or a given picture, and keeps three
 * things in step: the pixels, the alpha of the pixels as given in a separate A8 image, and one
 * transparency mask per colour key. Allocate and Assign record the alpha and clear the masks
 * before ConvertPixels moves the pixels into the page's format, so the alpha survives a page
 * format without it. Assign builds its key's mask before that conversion. KeyMask builds any other
 * mask on demand from the converted pixels and the kept alpha, and ReadInto joins the converted
 * colours with the kept alpha.
 */
#include "render/soft/SoftTexture.h"

#include <algorithm>

#include "imaging/Format.h"
#include "render/common/PixelRoutines.h"

namespace corvane {
namespace {

// The stored alpha of every pixel of `image`.
void KeepAlpha(const ImageData& image, ImageData* alpha) {
  if (!alpha->CreateData(image.GetWidth(), image.GetHeight(), IF_A8)) return;
  for (int y = 0; y < image.GetHeight(); ++y) {
    uint8_t* row = alpha->GetLine(y);
    for (int x = 0; x < image.GetWidth(); ++x) {
      // An A8 picture holds the alpha itself; any other picture is read as 0xAARRGGBB and its top
      // byte is kept, so 0x80FF0000 gives 0x80.
      const uint32_t value = image.GetFormat() == IF_A8 ? image.GetRawPixel(x, y) : image.GetPixel(x, y) >> 24;
      row[x] = static_cast<uint8_t>(value);
    }
  }
}

// Replaces the pixels by the same picture in `format`, through 0xAARRGGBB
// (so any stored format reaches the page's); alpha-only pixels are white.
// Nothing for IF_NONE.
void ConvertPixels(ContextDescriptor* pixels, ImageFormat format) {
  const PixelRoutines* target = RoutinesForFormat(format);
  // If there are no routines for `format`, or the pixels are already in it, they stay as they are.
  if (!target || pixels->GetFormat() == format) return;
  // The old pixels are copied first because the CreateData below replaces them.
  const ImageData original(*pixels);
  if (!pixels->CreateData(original.GetWidth(), original.GetHeight(), format)) return;
  const bool alphaOnly = original.GetFormat() == IF_A8;
  for (int y = 0; y < original.GetHeight(); ++y) {
    for (int x = 0; x < original.GetWidth(); ++x) {
      // Alpha-only pixels have no colour, so they become opaque white.
      const uint32_t argb = alphaOnly ? 0xFFFFFFFFu : original.GetPixel(x, y);
      pixels->PutDirectPixel(x, y, target->fromArgb(argb));
    }
  }
}

}  // namespace

bool SoftTexture::Allocate(int width, int height, ImageFormat pixelFormat, ImageFormat pageFormat) {
  if (!pixels_.CreateData(width, height, pixelFormat)) return false;
  format = pixelFormat;
  allocatedWidth = width;
  allocatedHeight = height;
  // The alpha is taken before the conversion below can drop it.
  KeepAlpha(pixels_, &alpha_);
  // Masks built from the previous pixels no longer match the new ones.
  keyMasks_.clear();
  ConvertPixels(&pixels_, pageFormat);
  return true;
}

bool SoftTexture::Assign(const ImageData& picture, uint32_t key, ImageFormat pageFormat) {
  bool converted = true;
  if (pixels_.CreateData(picture.GetWidth(), picture.GetHeight(), picture.GetFormat(), picture.GetPitch())) {
    pixels_.SetPalette(picture.GetPalette());
    converted = picture.ConvertInto(&pixels_, false, 0);
  }
  allocatedWidth = pixels_.GetWidth();
  allocatedHeight = pixels_.GetHeight();
  colorKey = key;
  KeepAlpha(pixels_, &alpha_);
  keyMasks_.clear();
  // The key's mask comes from the pixels before conversion, so rounding by the page's format
  // cannot change which pixels match the key.
  if (key != 0) keyMasks_[key].BuildFromColorKey(pixels_, key, alpha_);
  ConvertPixels(&pixels_, pageFormat);
  return converted;
}

const TransparencyMask* SoftTexture::KeyMask(uint32_t key) {
  auto found = keyMasks_.find(key);
  if (found == keyMasks_.end()) {
    // A mask missing from the map is built now, from the pixels as they are at this point, already
    // in the page's format.
    found = keyMasks_.emplace(key, TransparencyMask{}).first;
    if (key == 0) {
      found->second.BuildFromAlpha(alpha_);
    } else {
      found->second.BuildFromColorKey(pixels_, key, alpha_);
    }
  }
  return &found->second;
}

bool SoftTexture::ReadInto(ImageData* image) const {
  // An empty image becomes one of the texture's size and format.
  if (!image->GetData()) {
    const bool paletted = format == IF_P8 || GetBitsPerPixel(format) < 8;
    if (!image->CreateData(pixels_.GetWidth(), pixels_.GetHeight(), paletted ? IF_A8R8G8B8 : format)) return false;
  }
  const ImageFormat imageFormat = image->GetFormat();
  const PixelRoutines* routines = RoutinesForFormat(imageFormat);
  // Palette, unknown and sub-byte target formats go through the generic conversion, which leaves
  // out the kept alpha.
  if (imageFormat == IF_P8 || !routines || routines->depth < 8) return pixels_.ConvertInto(image, false, 0);
  // The pixels are kept in the page's format and their alpha beside them:
  // both go back in, pixel by pixel.
  const int width = std::min(pixels_.GetWidth(), image->GetWidth());
  const int height = std::min(pixels_.GetHeight(), image->GetHeight());
  // The kept alpha is used only while its size still matches the pixels; otherwise every pixel
  // reads back as opaque.
  const bool haveAlpha = alpha_.GetWidth() == pixels_.GetWidth() && alpha_.GetHeight() == pixels_.GetHeight();
  for (int y = 0; y < height; ++y) {
    uint8_t* row = image->GetLine(y);
    for (int x = 0; x < width; ++x) {
      // Colour comes from the converted pixels and alpha from the kept copy: a stored 0xFF00FF00
      // with kept alpha 0x80 reads back as 0x8000FF00.
      const uint32_t a = haveAlpha ? *alpha_.GetPixelAddress(x, y) : 0xFFu;
      if (imageFormat == IF_A8) row[x] = static_cast<uint8_t>(a);
      else routines->put(row, x, routines->fromArgb((pixels_.GetPixel(x, y) & 0xFFFFFFu) | a << 24));
    }
  }
  return true;
}

}  // namespace corvane
