#pragma once
// The section operations of the renderer interface, written once: each fills
// a SectionDraw with its arguments and hands it to DrawSection, the one
// section drawing a renderer implements. The tiled images are drawn tile by
// tile the same way.
#include "render/common/IRenderer2d.h"
#include "render/common/SectionDraw.h"

namespace corvane {

class CSectionRenderer : public IRenderer2d {
 public:
  void RenderTextureSection(int x, int y, const TextureSection* section) override;
  void RenderTiledImage(int x, int y, TiledImage* image) override;
  void RenderTextureSectionColorized(int x, int y, const TextureSection* section, uint32_t color) override;
  void RenderTiledImageColorized(int x, int y, TiledImage* image, uint32_t color) override;
  void RenderTextureSectionAlpha(int x, int y, const TextureSection* section, int alpha) override;
  void RenderTiledImageAlpha(int x, int y, TiledImage* image, int alpha) override;
  // Blended by the texture's own alpha.
  void RenderTextureSectionBlended(int x, int y, const TextureSection* section, uint32_t color) override;
  void RenderTextureSectionRotatedZoomedColorized(int x, int y, const TextureSection* section, uint32_t color,
                                                  float angle, float zoomX, float zoomY) override;
  // `flag` is not used.
  void RenderTextureSectionColorKeyed(int x, int y, const TextureSection* section, uint32_t colorKey,
                                      int flag) override;
  void RenderTextureSectionColorKeyedColorized(int x, int y, const TextureSection* section, uint32_t colorKey,
                                               uint32_t color, int flag) override;
  // Only the colour's alpha is used: the section is blended at it.
  void RenderTextureSectionColorKeyedBlended(int x, int y, const TextureSection* section, uint32_t color,
                                             uint32_t colorKey) override;
  void RenderTextureSectionMirrored(int x, int y, const TextureSection* section) override;
  void RenderTextureSectionFlipped(int x, int y, const TextureSection* section) override;
  void RenderTextureSectionRotatedZoomed(int x, int y, const TextureSection* section, float angle, float zoomX,
                                         float zoomY) override;
  void RenderTextureSectionRotatedZoomedColorKeyed(int x, int y, const TextureSection* section, float angle,
                                                   float zoomX, float zoomY, uint32_t colorKey) override;
  void RenderTextureSectionRotatedZoomedColorKeyedColorized(int x, int y, const TextureSection* section, float angle,
                                                            float zoomX, float zoomY, uint32_t colorKey,
                                                            uint32_t color) override;
  void RenderTextureSectionAdditive(int x, int y, const TextureSection* section) override;
  void RenderTextureSectionAdditiveColorKeyed(int x, int y, uint32_t colorKey, const TextureSection* section,
                                              uint32_t color) override;
  void RenderTextureSectionAdditiveRotatedZoomedColorKeyed(int x, int y, float angle, float zoomX, float zoomY,
                                                           uint32_t colorKey, const TextureSection* section,
                                                           uint32_t color) override;
  // `ignored` is not used.
  void RenderTextureSectionMasked(int x, int y, const TextureSection* section, int maskX, int maskY,
                                  const TextureSection* mask, uint32_t color, int ignored) override;
  // The section placed at (sectionX, sectionY) paints the colour inside the
  // rectangle (x, y, width, height).
  void RenderTextureSectionSilhouette(int x, int y, int width, int height, int sectionX, int sectionY,
                                      const TextureSection* section, uint32_t color, uint32_t colorKey) override;

 protected:
  // Draws one section as SectionDraw.h describes; `draw` lives for the call
  // only.
  virtual void DrawSection(const SectionDraw& draw) = 0;

 private:
  // Every tile of the image drawn as `tile` says, at the tile's place.
  void DrawTiles(const TiledImage* image, int x, int y, SectionDraw tile);
};

}  // namespace corvane
