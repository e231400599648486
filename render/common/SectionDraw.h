#pragma once
// One drawing of a texture section. Every section operation of IRenderer2d
// (RenderTextureSection... and RenderTiledImage...) comes down to one of these,
// handed to the renderer's DrawSection (SectionRenderer.h); a renderer draws
// it as described here.
//
// The operations make these combinations only:
//   Straight       with every blend
//   Mirrored,
//   Flipped        Copy, without key or colour
//   RotatedZoomed  Copy or Additive, with or without key and colour
#include <cstdint>
#include <optional>

#include "render/common/IRenderer2d.h"

namespace corvane {

struct SectionDraw {
  // The colour that leaves the section's own colours as they are.
  static constexpr uint32_t Uncoloured = 0xFFFFFFFFu;

  // How the section's pixels are laid on the page.
  enum class Geometry : uint8_t {
    Straight,
    Mirrored,  // left and right swapped
    Flipped,   // top and bottom swapped
    // Turned by `angle` degrees (+90 takes the right end up) and scaled by
    // zoomX and zoomY about the section's centre, which lands on (x, y)
    // after the anchor flags.
    RotatedZoomed,
  };

  // How they meet the page.
  enum class Blend : uint8_t {
    // Replace the page's pixels. Keyed and Straight, the key's pixels are
    // left out, and key 0 means the texture's own alpha decides instead:
    // alpha 0 left out, partial alpha blended.
    Copy,
    // Blended at `alpha` (0 draws nothing, 255 replaces). Keyed, the key's
    // pixels are left out (key 0 is black). The colour is not used.
    Alpha,
    // Each channel added to the page's, capped at 255.
    Additive,
    // Blended by the texture's own alpha; colour 0 draws nothing.
    TextureAlpha,
    // Blended by the texture's alpha times the alpha of `mask` placed at
    // (maskX, maskY): only where the two overlap.
    Masked,
    // `color`, blended by its alpha, painted over the page wherever the
    // section covers `silhouette` with a pixel whose colour is not the key
    // (key 0 is black). The section's pixels are not drawn.
    Silhouette,
  };

  // A page rectangle, before the origin.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };

  // Null, or one without a texture of the renderer: nothing is drawn.
  const TextureSection* section = nullptr;
  // Where the section's top-left corner lands, as the caller gave it: the
  // renderer applies the section's anchor flags and its origin.
  int x = 0, y = 0;
  Geometry geometry = Geometry::Straight;
  Blend blend = Blend::Copy;
  // Every pixel drawn is multiplied by it, channel by channel; Uncoloured
  // for none. Rotated copies blend by its alpha below 255 (0 draws nothing).
  uint32_t color = Uncoloured;
  // 0x00RRGGBB: pixels of this colour are left out. Except where the blend
  // says otherwise, key 0 leaves nothing out.
  std::optional<uint32_t> colorKey = std::nullopt;
  int alpha = 255;                        // Blend::Alpha
  float angle = 0, zoomX = 1, zoomY = 1;  // Geometry::RotatedZoomed
  const TextureSection* mask = nullptr;   // Blend::Masked, placed as a
  int maskX = 0, maskY = 0;               // section is, anchor flags and all
  Area silhouette = {};                   // Blend::Silhouette
};

}  // namespace corvane
