#pragma once
// A texture of the software renderer: its pixels in memory, of exactly the
// requested size and stored in the page's format (so every copy is a plain
// one), the transparency mask of its colour key and the alpha of the pixels
// as they were given. `format` stays the format the texture was made with.
#include <memory>

#include "render/common/ContextDescriptor.h"
#include "render/common/IRenderer2d.h"
#include "render/common/TransparencyMask.h"

namespace corvane {

class SoftTexture : public RenderTexture {
 public:
  // The pixels live in memory only: there is no device surface to release.
  void ReleaseDeviceSurface() override {}

  ContextDescriptor pixels;
  std::unique_ptr<TransparencyMask> keyMask;  // of colorKey; null without a key
  // The alpha of every pixel as given (IF_A8, palette-less): the page's
  // format may have none.
  ImageData alpha;
};

}  // namespace corvane
