// The software renderer's drawing driven by alpha: sections blended by their
// own alpha, masked by another section, and painted as a silhouette.
#include <algorithm>

#include "render/soft/SoftRenderClass.h"
#include "render/soft/SoftTexture.h"

namespace corvane {
namespace {

// The overlap of two page rectangles; empty when width or height <= 0.
struct Area {
  int left, top, right, bottom;  // right and bottom exclusive
  bool Empty() const { return left >= right || top >= bottom; }
};

Area Overlap(const Area& a, const Area& b) {
  return Area{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

}  // namespace

void CSoftRenderClass::RenderTextureSectionBlended(int x, int y, const TextureSection* section, uint32_t color) {
  if (const auto placed = PlaceSection(x, y, section)) {
    placed->pixels->CopyAreaAlphaMasked(placed->srcX, placed->srcY, placed->width, placed->height, placed->dstX,
                                        placed->dstY, &page_, &placed->texture->alpha, color);
  }
}

void CSoftRenderClass::RenderTextureSectionMasked(int x, int y, const TextureSection* section, int maskX, int maskY,
                                                  const TextureSection* mask, uint32_t color, int) {
  const auto placed = PlaceSection(x, y, section);
  const auto masking = PlaceSection(maskX, maskY, mask);
  if (!placed || !masking) return;
  const Area drawn =
      Overlap(Area{placed->dstX, placed->dstY, placed->dstX + placed->width, placed->dstY + placed->height},
              Area{masking->dstX, masking->dstY, masking->dstX + masking->width, masking->dstY + masking->height});
  if (drawn.Empty()) return;
  // The combined alpha of both over just the overlap, drawn from a view of
  // the texture's pixels of the same size.
  const int width = drawn.right - drawn.left, height = drawn.bottom - drawn.top;
  const int srcLeft = placed->srcX + drawn.left - placed->dstX, srcTop = placed->srcY + drawn.top - placed->dstY;
  const int maskLeft = masking->srcX + drawn.left - masking->dstX, maskTop = masking->srcY + drawn.top - masking->dstY;
  const ImageData& ownAlpha = placed->texture->alpha;
  const ImageData& maskAlpha = masking->texture->alpha;
  ContextDescriptor view;
  if (!view.AttachView(*placed->pixels, srcLeft, srcTop, width, height) || view.IsInvalid()) return;
  ImageData combined;
  if (!combined.CreateData(view.GetWidth(), view.GetHeight(), IF_A8)) return;
  for (int row = 0; row < combined.GetHeight(); ++row) {
    uint8_t* out = combined.GetLine(row);
    for (int column = 0; column < combined.GetWidth(); ++column) {
      const int sx = srcLeft + column, sy = srcTop + row, mx = maskLeft + column, my = maskTop + row;
      const bool inside = sx >= 0 && sy >= 0 && sx < ownAlpha.GetWidth() && sy < ownAlpha.GetHeight() && mx >= 0 &&
                          my >= 0 && mx < maskAlpha.GetWidth() && my < maskAlpha.GetHeight();
      out[column] =
          inside ? static_cast<uint8_t>(ownAlpha.GetRawPixel(sx, sy) * maskAlpha.GetRawPixel(mx, my) / 255) : 0;
    }
  }
  view.CopyAreaAlphaMasked(0, 0, combined.GetWidth(), combined.GetHeight(), drawn.left, drawn.top, &page_, &combined,
                           color);
}

void CSoftRenderClass::RenderTextureSectionSilhouette(int x, int y, int width, int height, int sectionX, int sectionY,
                                                      const TextureSection* section, uint32_t color,
                                                      uint32_t colorKey) {
  const auto placed = PlaceSection(sectionX, sectionY, section);
  if (!placed) return;
  const ClipRect& clip = page_.GetClip();
  const Area rectangle{x + origin_.x, y + origin_.y, x + origin_.x + width, y + origin_.y + height};
  const Area covered{placed->dstX, placed->dstY, placed->dstX + placed->width, placed->dstY + placed->height};
  const Area drawn = Overlap(Overlap(rectangle, covered), Area{clip.left, clip.top, clip.right + 1, clip.bottom + 1});
  const ContextDescriptor& pixels = *placed->pixels;
  for (int py = drawn.top; py < drawn.bottom; ++py) {
    for (int px = drawn.left; px < drawn.right; ++px) {
      const int sx = placed->srcX + px - placed->dstX, sy = placed->srcY + py - placed->dstY;
      if (sx < 0 || sy < 0 || sx >= pixels.GetWidth() || sy >= pixels.GetHeight()) continue;
      if ((pixels.GetPixel(sx, sy) & 0xFFFFFF) != colorKey) BlendPagePixel(px, py, color);
    }
  }
}

}  // namespace corvane
