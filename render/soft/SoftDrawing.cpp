// The software renderer's drawing: lines, rectangles and texture sections,
// all into the page, shifted by the origin and clipped to the viewport.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/Log.h"
#include "render/common/ColourMath.h"
#include "render/common/LineWalk.h"
#include "render/common/PixelRoutines.h"
#include "render/soft/SoftRenderClass.h"
#include "render/soft/SoftTexture.h"

namespace corvane {
namespace {

using Geometry = SectionDraw::Geometry;
using Blend = SectionDraw::Blend;

}  // namespace

// Null before Create, for a missing section or texture, and for a texture that is not a
// SoftTexture (the dynamic_cast fails); each drawing then skips the section.
SoftTexture* CSoftRenderClass::DrawableTexture(const TextureSection* section) const {
  if (!created_ || !section || !section->texture) return nullptr;
  return dynamic_cast<SoftTexture*>(section->texture);
}

// Anchor flags act first, then the origin. With width 8 and x = 100: CenterX gives 96, and
// AnchorRight gives 93, so the section's last column lands on x. CenterY and AnchorBottom do the
// same on y. Set together, both shifts apply. No clipping is done here.
std::optional<CSoftRenderClass::PlacedSection> CSoftRenderClass::PlaceSection(int x, int y,
                                                                              const TextureSection* section) const {
  SoftTexture* texture = DrawableTexture(section);
  if (!texture) return std::nullopt;
  if (section->flags & section_flags::CenterX) x -= section->width / 2;
  if (section->flags & section_flags::AnchorRight) x += 1 - section->width;
  if (section->flags & section_flags::CenterY) y -= section->height / 2;
  if (section->flags & section_flags::AnchorBottom) y += 1 - section->height;
  return PlacedSection{texture,        &texture->Pixels(), section->x,    section->y,
                       section->width, section->height,    x + origin_.x, y + origin_.y};
}

void CSoftRenderClass::DrawLine(const Point* from, const Point* to, uint32_t color) {
  if (!created_ || !from || !to) return;
  // Reduced to the page depth once; the alpha byte is dropped, so lines are always opaque.
  const uint32_t value = ReduceColour(color & 0xFFFFFF, depth_);
  const ClipRect& clip = page_.GetClip();
  // Widened to 64 bits so that adding the origin to extreme points cannot overflow; WalkLine keeps
  // only the points inside the page's clip rectangle.
  WalkLine(int64_t{from->x} + origin_.x, int64_t{from->y} + origin_.y, int64_t{to->x} + origin_.x,
           int64_t{to->y} + origin_.y, clip.left, clip.top, clip.right, clip.bottom,
           [&](int x, int y) { page_.PutDirectPixel(x, y, value); });
}

void CSoftRenderClass::FillRect(int x, int y, int width, int height, uint32_t color) {
  // A zero or negative size draws nothing.
  if (!created_ || width <= 0 || height <= 0) return;
  const ClipRect& clip = page_.GetClip();
  // 64-bit edges: huge sizes must not wrap around.
  const int64_t left = std::max<int64_t>(int64_t{x} + origin_.x, clip.left);
  const int64_t top = std::max<int64_t>(int64_t{y} + origin_.y, clip.top);
  // The right edge is inclusive: x = 10 with width 5 covers columns 10 to 14.
  const int64_t right = std::min<int64_t>(int64_t{x} + origin_.x + width - 1, clip.right);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + origin_.y + height - 1, clip.bottom);
  if (left > right || top > bottom) return;
  // Only full alpha writes raw values; any lower alpha blends each pixel separately.
  if ((color >> 24) == 255) {
    // Opaque: whole rows of the page's own value (a clear of the screen is
    // the commonest drawing of all).
    const uint32_t value = ReduceColour(color & 0xFFFFFF, depth_);
    for (int64_t row = top; row <= bottom; ++row) {
      uint8_t* line = page_.GetLine(static_cast<int>(row));
      // On a 16-bit page each pixel is two bytes. left and right are already clipped, so they
      // index inside the row.
      if (depth_ == 16) {
        auto* pixels = reinterpret_cast<uint16_t*>(line);
        std::fill(pixels + left, pixels + right + 1, static_cast<uint16_t>(value));
      } else {
        auto* pixels = reinterpret_cast<uint32_t*>(line);
        std::fill(pixels + left, pixels + right + 1, value);
      }
    }
    return;
  }
  for (int64_t row = top; row <= bottom; ++row) {
    for (int64_t column = left; column <= right; ++column)
      BlendPagePixel(static_cast<int>(column), static_cast<int>(row), color);
  }
}

void CSoftRenderClass::BlendPagePixel(int x, int y, uint32_t color) {
  // Reads the page pixel, turns it into ARGB through the page format's routines, blends the colour
  // over it weighted by the colour's alpha, and writes it back. Nothing is clipped here: callers
  // pass coordinates already inside the clip.
  const PixelRoutines* routines = RoutinesForFormat(page_.GetFormat());
  const uint32_t below = routines->toArgb(page_.GetDirectPixel(x, y));
  page_.PutDirectPixel(x, y, routines->fromArgb(BlendColour(color, below, static_cast<int>(color >> 24))));
}

void CSoftRenderClass::RenderTriangle(int, int, int, int, int, int, uint32_t) {
  LogInfo("DDraw RenderTriangle not implemented yet!!!!");
}

void CSoftRenderClass::DrawSection(const SectionDraw& draw) {
  const auto placed = PlaceSection(draw.x, draw.y, draw.section);
  if (!placed) return;
  ContextDescriptor& pixels = *placed->pixels;
  const int srcX = placed->srcX, srcY = placed->srcY, width = placed->width, height = placed->height;
  const int dstX = placed->dstX, dstY = placed->dstY;
  // Geometry is chosen first: Mirrored, Flipped and RotatedZoomed return here, so only Straight
  // goes on to the blend switch.
  switch (draw.geometry) {
    case Geometry::Straight: break;
    // Mirrored and flipped copies ignore blend, colour and key.
    case Geometry::Mirrored: pixels.CopyAreaMirrored(srcX, srcY, width, height, dstX, dstY, &page_); return;
    case Geometry::Flipped: pixels.CopyAreaFlipped(srcX, srcY, width, height, dstX, dstY, &page_); return;
    case Geometry::RotatedZoomed: RotatedCopy(*placed, draw); return;
  }
  switch (draw.blend) {
    case Blend::Copy:
      // With a key, the copy goes through the key's mask; without one, it is a plain colourised
      // copy.
      if (draw.colorKey) {
        KeyedCopy(*placed, *draw.colorKey, draw.color);
      } else {
        pixels.CopyAreaColorized(srcX, srcY, width, height, dstX, dstY, &page_, draw.color);
      }
      return;
    case Blend::Alpha:
      if (draw.colorKey) {
        pixels.CopyAreaColorKeyedAlpha(srcX, srcY, width, height, dstX, dstY, &page_, draw.alpha, *draw.colorKey);
      } else {
        pixels.CopyAreaAlpha(srcX, srcY, width, height, dstX, dstY, &page_, draw.alpha);
      }
      return;
    case Blend::Additive:
      pixels.CopyAreaAdditiveColorKeyedColorized(srcX, srcY, width, height, dstX, dstY, &page_,
                                                 draw.colorKey.value_or(0), draw.color);
      return;
    case Blend::TextureAlpha:
      // The texture's own alpha serves as the mask.
      pixels.CopyAreaAlphaMasked(srcX, srcY, width, height, dstX, dstY, &page_, &placed->texture->Alpha(), draw.color);
      return;
    case Blend::Masked: MaskedCopy(*placed, draw); return;
    case Blend::Silhouette: PaintSilhouette(*placed, draw); return;
  }
}

void CSoftRenderClass::KeyedCopy(const PlacedSection& placed, uint32_t colorKey, uint32_t color) {
  // Without a key the texture's own alpha decides, partial alpha blending.
  const ImageData* shade = colorKey == 0 ? &placed.texture->Alpha() : nullptr;
  placed.pixels->CopyAreaCompressedColorized(placed.srcX, placed.srcY, placed.width, placed.height, placed.dstX,
                                             placed.dstY, placed.texture->KeyMask(colorKey), shade, &page_, color);
}

void CSoftRenderClass::RotatedCopy(const PlacedSection& placed, const SectionDraw& draw) {
  // (x, y) after the anchor flags is where the section's centre lands.
  const int centreX = placed.width / 2, centreY = placed.height / 2;
  // Moves back by half the size so that the centre sits on the placed point: with width 8 and dstX
  // 100 the copy starts at 96 and turns about (4, …) within the section.
  const int dstX = placed.dstX - centreX, dstY = placed.dstY - centreY;
  const uint32_t colorKey = draw.colorKey.value_or(0);
  ContextDescriptor& pixels = *placed.pixels;
  // Every blend other than Additive is drawn as a colourised copy.
  if (draw.blend == Blend::Additive) {
    pixels.CopyAreaRotoZoomAdditive(placed.srcX, placed.srcY, placed.width, placed.height, dstX, dstY, &page_,
                                    static_cast<float>(centreX), static_cast<float>(centreY), draw.angle, draw.zoomX,
                                    draw.zoomY, colorKey, draw.color);
  } else {
    pixels.CopyAreaRotoZoomColorized(placed.srcX, placed.srcY, placed.width, placed.height, dstX, dstY, &page_,
                                     static_cast<float>(centreX), static_cast<float>(centreY), draw.angle, draw.zoomX,
                                     draw.zoomY, colorKey, draw.color);
  }
}

}  // namespace corvane
