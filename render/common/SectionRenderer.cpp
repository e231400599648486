/*
 * Maps each IRenderer2d section and tiled-image operation onto a single SectionDraw, which it
 * passes to the pure virtual DrawSection. At builds a draw with only the section and place set,
 * leaving Straight geometry, Copy blend, Uncoloured and no key; Turned adds the RotatedZoomed
 * geometry on top. Each operation then sets just the fields its own arguments carry, so every
 * other field keeps its SectionDraw default. Tiled images go through DrawTiles, which reuses one
 * template draw per tile and changes only the section and place. A null tiled image makes no draw,
 * but a null section is still handed on as a draw.
 */
#include "render/common/SectionRenderer.h"

#include "render/common/TiledImage.h"

namespace corvane {
namespace {

using Geometry = SectionDraw::Geometry;
using Blend = SectionDraw::Blend;

SectionDraw At(int x, int y, const TextureSection* section) {
  SectionDraw draw;
  draw.section = section;
  draw.x = x;
  draw.y = y;
  return draw;
}

// The blend stays Copy here, so the additive callers must set Blend::Additive afterwards.
SectionDraw Turned(int x, int y, const TextureSection* section, float angle, float zoomX, float zoomY) {
  SectionDraw draw = At(x, y, section);
  draw.geometry = Geometry::RotatedZoomed;
  draw.angle = angle;
  draw.zoomX = zoomX;
  draw.zoomY = zoomY;
  return draw;
}

}  // namespace

void CSectionRenderer::RenderTextureSection(int x, int y, const TextureSection* section) {
  DrawSection(At(x, y, section));
}

void CSectionRenderer::RenderTextureSectionColorized(int x, int y, const TextureSection* section, uint32_t color) {
  SectionDraw draw = At(x, y, section);
  draw.color = color;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionAlpha(int x, int y, const TextureSection* section, int alpha) {
  SectionDraw draw = At(x, y, section);
  draw.blend = Blend::Alpha;
  draw.alpha = alpha;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionBlended(int x, int y, const TextureSection* section, uint32_t color) {
  SectionDraw draw = At(x, y, section);
  draw.blend = Blend::TextureAlpha;
  draw.color = color;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionRotatedZoomedColorized(int x, int y, const TextureSection* section,
                                                                  uint32_t color, float angle, float zoomX,
                                                                  float zoomY) {
  SectionDraw draw = Turned(x, y, section, angle, zoomX, zoomY);
  draw.color = color;
  DrawSection(draw);
}

// The trailing unnamed int is accepted and dropped. A key of 0 is still stored as a set key, so
// its meaning is left to the blend rules in SectionDraw.
void CSectionRenderer::RenderTextureSectionColorKeyed(int x, int y, const TextureSection* section, uint32_t colorKey,
                                                      int) {
  SectionDraw draw = At(x, y, section);
  draw.colorKey = colorKey;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionColorKeyedColorized(int x, int y, const TextureSection* section,
                                                               uint32_t colorKey, uint32_t color, int) {
  SectionDraw draw = At(x, y, section);
  draw.colorKey = colorKey;
  draw.color = color;
  DrawSection(draw);
}

// The colour comes before the key here, unlike the other keyed operations. Only the top byte of
// the colour is kept, as the alpha: 0x80112233 >> 24 gives 0x80 = 128. Its RGB is discarded, and
// draw.color stays Uncoloured.
void CSectionRenderer::RenderTextureSectionColorKeyedBlended(int x, int y, const TextureSection* section,
                                                             uint32_t color, uint32_t colorKey) {
  SectionDraw draw = At(x, y, section);
  draw.blend = Blend::Alpha;
  draw.alpha = static_cast<int>(color >> 24);
  draw.colorKey = colorKey;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionMirrored(int x, int y, const TextureSection* section) {
  SectionDraw draw = At(x, y, section);
  draw.geometry = Geometry::Mirrored;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionFlipped(int x, int y, const TextureSection* section) {
  SectionDraw draw = At(x, y, section);
  draw.geometry = Geometry::Flipped;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionRotatedZoomed(int x, int y, const TextureSection* section, float angle,
                                                         float zoomX, float zoomY) {
  DrawSection(Turned(x, y, section, angle, zoomX, zoomY));
}

void CSectionRenderer::RenderTextureSectionRotatedZoomedColorKeyed(int x, int y, const TextureSection* section,
                                                                   float angle, float zoomX, float zoomY,
                                                                   uint32_t colorKey) {
  SectionDraw draw = Turned(x, y, section, angle, zoomX, zoomY);
  draw.colorKey = colorKey;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionRotatedZoomedColorKeyedColorized(int x, int y, const TextureSection* section,
                                                                            float angle, float zoomX, float zoomY,
                                                                            uint32_t colorKey, uint32_t color) {
  SectionDraw draw = Turned(x, y, section, angle, zoomX, zoomY);
  draw.colorKey = colorKey;
  draw.color = color;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionAdditive(int x, int y, const TextureSection* section) {
  SectionDraw draw = At(x, y, section);
  draw.blend = Blend::Additive;
  DrawSection(draw);
}

// The key comes before the section in this signature, and callers depend on that order.
void CSectionRenderer::RenderTextureSectionAdditiveColorKeyed(int x, int y, uint32_t colorKey,
                                                              const TextureSection* section, uint32_t color) {
  SectionDraw draw = At(x, y, section);
  draw.blend = Blend::Additive;
  draw.colorKey = colorKey;
  draw.color = color;
  DrawSection(draw);
}

void CSectionRenderer::RenderTextureSectionAdditiveRotatedZoomedColorKeyed(int x, int y, float angle, float zoomX,
                                                                           float zoomY, uint32_t colorKey,
                                                                           const TextureSection* section,
                                                                           uint32_t color) {
  SectionDraw draw = Turned(x, y, section, angle, zoomX, zoomY);
  draw.blend = Blend::Additive;
  draw.colorKey = colorKey;
  draw.color = color;
  DrawSection(draw);
}

// The mask keeps its own place (maskX, maskY), separate from the section's (x, y). The trailing
// unnamed int is dropped.
void CSectionRenderer::RenderTextureSectionMasked(int x, int y, const TextureSection* section, int maskX, int maskY,
                                                  const TextureSection* mask, uint32_t color, int) {
  SectionDraw draw = At(x, y, section);
  draw.blend = Blend::Masked;
  draw.mask = mask;
  draw.maskX = maskX;
  draw.maskY = maskY;
  draw.color = color;
  DrawSection(draw);
}

// The draw's own x and y are the section's place, while (x, y, width, height) becomes the
// silhouette area. For example, Silhouette(1, 2, 30, 40, 8, 9, ...) gives a draw at (8, 9) with
// the area {1, 2, 30, 40}.
void CSectionRenderer::RenderTextureSectionSilhouette(int x, int y, int width, int height, int sectionX, int sectionY,
                                                      const TextureSection* section, uint32_t color,
                                                      uint32_t colorKey) {
  SectionDraw draw = At(sectionX, sectionY, section);
  draw.blend = Blend::Silhouette;
  draw.silhouette = {x, y, width, height};
  draw.color = color;
  draw.colorKey = colorKey;
  DrawSection(draw);
}

// `tile` is taken by value, so each iteration overwrites section, x and y on this copy only. The
// tile count comes from sections.size(); image->columns is not read. Sections are column-major:
// with rows 2, index 3 gives column 3/2 = 1 and row 3%2 = 1. TileOffset places each tile, and the
// test's expected places imply an offset of 256 for index 1.
void CSectionRenderer::DrawTiles(const TiledImage* image, int x, int y, SectionDraw tile) {
  if (!image) return;
  for (size_t index = 0; index < image->sections.size(); ++index) {
    const int column = static_cast<int>(index) / image->rows, row = static_cast<int>(index) % image->rows;
    tile.section = &image->sections[index];
    tile.x = x + TiledImage::TileOffset(column);
    tile.y = y + TiledImage::TileOffset(row);
    DrawSection(tile);
  }
}

// A default SectionDraw as the template means plain Copy tiles with no colour or key.
void CSectionRenderer::RenderTiledImage(int x, int y, TiledImage* image) { DrawTiles(image, x, y, SectionDraw{}); }

void CSectionRenderer::RenderTiledImageColorized(int x, int y, TiledImage* image, uint32_t color) {
  SectionDraw tile;
  tile.color = color;
  DrawTiles(image, x, y, tile);
}

void CSectionRenderer::RenderTiledImageAlpha(int x, int y, TiledImage* image, int alpha) {
  SectionDraw tile;
  tile.blend = Blend::Alpha;
  tile.alpha = alpha;
  DrawTiles(image, x, y, tile);
}

}  // namespace corvane
