/*
 * Keeps each texture's pixels in an ImageData of the texture's own format, and builds GL textures
 * from that copy only when they are asked for. Assign converts a picture into the copy and deletes
 * the device textures, so the next DeviceTexture call rebuilds them from the new pixels.
 * DeviceTexture caches one GL name per variant and key, made from ArgbPixels rounded to the back
 * buffer's format. When the call comes through a different Api than the one the names were made
 * in, the names are dropped without being deleted, since they went away with the old context.
 */
#include "render/gl/GLTexture.h"

#include <algorithm>

#include "render/common/PixelRoutines.h"
#include "render/gl/GLApi.h"

namespace corvane::gl {

bool GLTexture::Allocate(ImageFormat pixelFormat, int width, int height) {
  format = pixelFormat;
  allocatedWidth = width;
  allocatedHeight = height;
  // Only the kept copy is made here; no GL texture exists until DeviceTexture is first called.
  return kept_.CreateData(width, height, pixelFormat);
}

bool GLTexture::Assign(const ImageData& picture, uint32_t key) {
  if (picture.GetPalette()) kept_.SetPalette(picture.GetPalette());
  // A non-zero key is passed on to the conversion together with a flag that turns keying on.
  if (!picture.ConvertInto(&kept_, key != 0, key)) return false;
  colorKey = key;
  // The device textures still hold the old pixels, so they are deleted and later made again from
  // the new copy.
  ReleaseDeviceSurface();
  return true;
}

bool GLTexture::ReadInto(ImageData* image) const {
  // An image that already has data keeps its own size and format; the copy is converted into it.
  if (!image->GetData() && !image->CreateData(kept_.GetWidth(), kept_.GetHeight(), kept_.GetFormat())) return false;
  if (kept_.GetPalette() && !image->GetPalette()) image->SetPalette(kept_.GetPalette());
  return kept_.ConvertInto(image, false, 0);
}

std::vector<uint32_t> GLTexture::ArgbPixels() const {
  // Pixel by pixel: every format reads as 0xAARRGGBB, where not every pair
  // of formats has a conversion.
  const int width = kept_.GetWidth(), height = kept_.GetHeight();
  std::vector<uint32_t> argb(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) argb[static_cast<size_t>(y) * width + x] = kept_.GetPixel(x, y);
  }
  return argb;
}

GLuint GLTexture::DeviceTexture(const Api& api, Variant variant, uint32_t key, ImageFormat page) {
  // A different Api means a new context, in which the old names mean nothing, so they are
  // forgotten rather than deleted.
  if (api_ && api_ != &api) ForgetDeviceSurfaces();
  api_ = &api;
  const auto found = device_.find({variant, key});
  if (found != device_.end()) return found->second;
  std::vector<uint32_t> pixels = ArgbPixels();
  // Example at IF_R5G6B5: each colour goes to 5/6/5 bits and back while the source alpha is kept,
  // so textures show what the software page would hold.
  const PixelRoutines* rounding = page == IF_X8R8G8B8 ? nullptr : RoutinesForFormat(page);
  for (uint32_t& pixel : pixels) {
    if (rounding) pixel = (pixel & 0xFF000000u) | (rounding->toArgb(rounding->fromArgb(pixel)) & 0xFFFFFFu);
    const bool keyed = (pixel & 0xFFFFFFu) == key;
    // Example with the key 0x00FF00FF: a pixel of 0xFFFF00FF becomes 0x00FF00FF, and any other
    // colour with a non-zero alpha becomes fully opaque.
    if (variant == Variant::Keyed) pixel = keyed || (pixel >> 24) == 0 ? pixel & 0xFFFFFFu : pixel | 0xFF000000u;
    if (variant == Variant::Silhouette) pixel = keyed ? 0x00FFFFFFu : 0xFFFFFFFFu;
  }
  GLuint name = 0;
  api.GenTextures(1, &name);
  // A refused name is not cached, so the next call tries again.
  if (!name) return 0;
  api.BindTexture(GL_TEXTURE_2D, name);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  api.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // 0xAARRGGBB words are B, G, R, A in memory.
  api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, allocatedWidth, allocatedHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 pixels.data());
  device_[{variant, key}] = name;
  return name;
}

void GLTexture::ReleaseDeviceSurface() {
  if (api_) {
    // Names are deleted only through the Api they were made with; without one, the map is just
    // emptied.
    for (const auto& [which, name] : device_) api_->DeleteTextures(1, &name);
  }
  device_.clear();
}

void GLTexture::ForgetDeviceSurfaces() {
  device_.clear();
  api_ = nullptr;
}

}  // namespace corvane::gl
