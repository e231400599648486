// The software renderer's section drawings led by more than the section:
// masked by another section's alpha, and painted as a silhouette.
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

void CSoftRenderClass::MaskedCopy(const PlacedSection& placed, const SectionDraw& draw) {
  const auto masking = PlaceSection(draw.maskX, draw.maskY, draw.mask);
  if (!masking) return;
  const Area drawn =
      Overlap(Area{placed.dstX, placed.dstY, placed.dstX + placed.width, placed.dstY + placed.height},
              Area{masking->dstX, masking->dstY, masking->dstX + masking->width, masking->dstY + masking->height});
  if (drawn.Empty()) return;
  // The combined alpha of both over just the overlap, drawn from a view of
  // the texture's pixels of the same size.
  const int width = drawn.right - drawn.left, height = drawn.bottom - drawn.top;
  const int srcLeft = placed.srcX + drawn.left - placed.dstX, srcTop = placed.srcY + drawn.top - placed.dstY;
  const int maskLeft = masking->srcX + drawn.left - masking->dstX, maskTop = masking->srcY + drawn.top - masking->dstY;
  const ImageData& ownAlpha = placed.texture->Alpha();
  const ImageData& maskAlpha = masking->texture->Alpha();
  ContextDescriptor view;
  if (!view.AttachView(*placed.pixels, srcLeft, srcTop, width, height) || view.IsInvalid()) return;
  ImageData combined;
  if (!combined.CreateData(view.GetWidth(), view.GetHeight(), IF_A8)) return;
  // Both alphas are IF_A8: one byte per pixel, read along their rows.
  const int ownWidth = ownAlpha.GetWidth(), ownHeight = ownAlpha.GetHeight();
  const int maskWidth = maskAlpha.GetWidth(), maskHeight = maskAlpha.GetHeight();
  for (int row = 0; row < combined.GetHeight(); ++row) {
    uint8_t* out = combined.GetLine(row);
    const int sy = srcTop + row, my = maskTop + row;
    if (sy < 0 || sy >= ownHeight || my < 0 || my >= maskHeight) {
      std::fill(out, out + combined.GetWidth(), uint8_t{0});
      continue;
    }
    const uint8_t* ownRow = ownAlpha.GetLine(sy);
    const uint8_t* maskRow = maskAlpha.GetLine(my);
    for (int column = 0; column < combined.GetWidth(); ++column) {
      const int sx = srcLeft + column, mx = maskLeft + column;
      const bool inside = sx >= 0 && sx < ownWidth && mx >= 0 && mx < maskWidth;
      out[column] = inside ? static_cast<uint8_t>(ownRow[sx] * maskRow[mx] / 255) : 0;
    }
  }
  view.CopyAreaAlphaMasked(0, 0, combined.GetWidth(), combined.GetHeight(), drawn.left, drawn.top, &page_, &combined,
                           draw.color);
}

void CSoftRenderClass::PaintSilhouette(const PlacedSection& placed, const SectionDraw& draw) {
  const ClipRect& clip = page_.GetClip();
  const SectionDraw::Area& area = draw.silhouette;
  const int x = area.x + origin_.x, y = area.y + origin_.y;
  const Area rectangle{x, y, x + area.width, y + area.height};
  const uint32_t colorKey = draw.colorKey.value_or(0);
  const Area covered{placed.dstX, placed.dstY, placed.dstX + placed.width, placed.dstY + placed.height};
  const Area drawn = Overlap(Overlap(rectangle, covered), Area{clip.left, clip.top, clip.right + 1, clip.bottom + 1});
  const ContextDescriptor& pixels = *placed.pixels;
  for (int py = drawn.top; py < drawn.bottom; ++py) {
    for (int px = drawn.left; px < drawn.right; ++px) {
      const int sx = placed.srcX + px - placed.dstX, sy = placed.srcY + py - placed.dstY;
      if (sx < 0 || sy < 0 || sx >= pixels.GetWidth() || sy >= pixels.GetHeight()) continue;
      if ((pixels.GetPixel(sx, sy) & 0xFFFFFF) != colorKey) BlendPagePixel(px, py, draw.color);
    }
  }
}

}  // namespace corvane
