#pragma once
// A texture of the software renderer. It holds one picture three ways, kept
// in step by itself: the pixels, of exactly the requested size and, once the
// renderer has a page, in the page's format (so every copy is a plain one);
// the alpha of the pixels as they were given, which the page's format may
// lack; and the transparency masks it is drawn through, built from those two
// and kept until the pixels change. The masks go with the texture.
// `format` stays the format the texture was made with.
#include <cstdint>
#include <map>

#include "render/common/ContextDescriptor.h"
#include "render/common/IRenderer2d.h"
#include "render/common/TransparencyMask.h"

namespace corvane {

class SoftTexture : public RenderTexture {
 public:
  // The pixels live in memory only: there is no device surface to release.
  void ReleaseDeviceSurface() override {}

  // Blank pixels of the size and format, with their alpha; then the pixels
  // move to `pageFormat` (IF_NONE: no page yet, they stay). False when the
  // pixels cannot be made.
  bool Allocate(int width, int height, ImageFormat pixelFormat, ImageFormat pageFormat);
  // Takes the picture's pixels, palette and size (the picture is in the
  // texture's format); `key` (0: none) becomes the colour key. The alpha and
  // the key's mask come from the pixels as given, before the page's format
  // may round the colours or drop the alpha; masks of other keys are
  // dropped. False when the picture's pixels would not convert in (the
  // texture keeps what came).
  bool Assign(const ImageData& picture, uint32_t key, ImageFormat pageFormat);
  // The pixels with their alpha into `image`, converted to its format. An
  // empty image first becomes one of the texture's size and format (palette
  // formats, whose indices the page's format has lost, as A8R8G8B8).
  bool ReadInto(ImageData* image) const;
  // The mask of `key` over the whole texture, built on first use and kept
  // until the pixels change; key 0 gives the mask of the alpha.
  const TransparencyMask* KeyMask(uint32_t key);

  ContextDescriptor& Pixels() { return pixels_; }
  // IF_A8, palette-less, the size of the pixels.
  const ImageData& Alpha() const { return alpha_; }

 private:
  ContextDescriptor pixels_;
  ImageData alpha_;
  // By key; a map keeps the masks handed out where they are.
  std::map<uint32_t, TransparencyMask> keyMasks_;
};

}  // namespace corvane
