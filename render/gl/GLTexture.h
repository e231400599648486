#pragma once
// A texture of the GL renderer. It keeps a copy of its pixels (allocated
// size, in the texture's own format) from which the device texture is made
// whenever it is missing: after a lost context, a restore, or a change of
// the pixels. Variants for colour keys and silhouettes are made from the
// same copy on first use and dropped with it. The device textures are RGBA
// whatever the format: formats without alpha are opaque.
#include <SDL_opengl.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "imaging/ImageData.h"
#include "render/common/IRenderer2d.h"

namespace corvane::gl {

struct Api;

class GLTexture : public RenderTexture {
 public:
  // Deletes the device textures in the current context.
  void ReleaseDeviceSurface() override;
  ~GLTexture() override { ReleaseDeviceSurface(); }

  // The kept copy: blank, allocatedWidth x allocatedHeight, in `format`.
  bool Allocate(ImageFormat pixelFormat, int width, int height);
  // The picture converted into the kept copy at (0, 0) with the key (0:
  // none), which becomes the texture's key. False when it does not convert.
  bool Assign(const ImageData& picture, uint32_t key);
  const ImageData& Kept() const { return kept_; }
  // The kept copy converted into `image` (an empty one becomes one of the
  // texture's size and format).
  bool ReadInto(ImageData* image) const;

  // The device textures, made from the kept copy when missing; 0 when GL
  // refuses. Their colours are those of the back buffer's format `page`
  // (IF_X8R8G8B8 or IF_R5G6B5), as the software renderer keeps its
  // textures in its page's format. Plain: the pixels. Keyed: alpha 0 where
  // the colour is the key or the alpha 0, opaque elsewhere. Silhouette:
  // white, opaque where the colour is not the key.
  enum class Variant : uint8_t { Plain, Keyed, Silhouette };
  GLuint DeviceTexture(const Api& api, Variant variant, uint32_t key, ImageFormat page);
  // The context went away with the device textures in it: forget them.
  void ForgetDeviceSurfaces();

  // The kept copy's pixels as 0xAARRGGBB words (opaque for formats without
  // alpha, palette formats through their palette), row by row.
  std::vector<uint32_t> ArgbPixels() const;

 private:
  ImageData kept_;
  const Api* api_ = nullptr;  // the context the device textures live in
  std::map<std::pair<Variant, uint32_t>, GLuint> device_;
};

}  // namespace corvane::gl
