#pragma once
// The software renderer: a page of pixels in memory that every operation
// draws into with the software surfaces, shown in the window through the
// platform layer at Present.
//
// The page is IF_R5G6B5 for the requested depths 15 and 16 (GetDepth then
// answers 16) and IF_X8R8G8B8 for every other depth (GetDepth answers 32).
// Textures keep their pixels in the page's format (SoftTexture.h). The page
// keeps the size the program asked for, whatever the window's size:
// windowed, maximised or fullscreen, the platform window scales it as it
// shows it.
#include <cstdint>
#include <optional>
#include <string>

#include "render/common/ContextDescriptor.h"
#include "render/common/RenderBase.h"

namespace corvane {

class SoftTexture;

class CSoftRenderClass : public CRenderBase {
 public:
  CSoftRenderClass() = default;
  ~CSoftRenderClass() override;

  void RestoreTextures() override {}  // the pixels never leave memory
  bool Create(int width, int height, int depth, platform::Window* window, bool fullscreen,
              IEnvironment* environment) override;
  // A resized window keeps the page as it is: false only without a window.
  bool MsgProc() override;
  bool BeginScene() override { return created_; }
  void EndScene() override {}  // the page needs no unlocking
  void Present(const platform::Rect* source, const platform::Rect* destination) override;
  bool ToggleFullscreen() override;
  bool SetMode(const DisplayMode*) override { return false; }
  bool SetViewport(const Viewport* viewport) override;
  int GetWidth() override { return width_; }
  int GetHeight() override { return height_; }
  int GetDepth() override { return depth_; }
  bool IsTextureFormatSupported(ImageFormat format) override { return format >= IF_P8 && format <= IF_A8; }
  RenderTexture* CreateTexture(int width, int height, ImageFormat format) override;
  bool CopyDataToTexture(RenderTexture* texture, ImageData* image, uint32_t colorKey) override;
  bool CopyTextureToData(RenderTexture* texture, ImageData* image) override;

  // Drawing (SoftDrawing.cpp).
  void DrawLine(const Point* from, const Point* to, uint32_t color) override;
  void FillRect(int x, int y, int width, int height, uint32_t color) override;
  void RenderTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t color) override;

  // The page, for reading back what was drawn.
  const ContextDescriptor& Page() const { return page_; }

 protected:
  // Every section operation (SoftDrawing.cpp).
  void DrawSection(const SectionDraw& draw) override;

 private:
  // Makes the page of the requested size and resets origin and viewport.
  bool SetUpPage();
  // The format textures keep their pixels in: the page's, or IF_NONE before
  // Create (they then keep their own).
  ImageFormat PageFormat() const { return created_ ? page_.GetFormat() : IF_NONE; }
  // The texture behind a section this renderer can draw, or null.
  SoftTexture* DrawableTexture(const TextureSection* section) const;
  // A section placed at (x, y): its source rectangle and where it lands on
  // the page (anchor flags and origin applied).
  struct PlacedSection {
    SoftTexture* texture;
    ContextDescriptor* pixels;
    int srcX, srcY, width, height, dstX, dstY;
  };
  // Nothing for a section this renderer cannot draw.
  std::optional<PlacedSection> PlaceSection(int x, int y, const TextureSection* section) const;
  // Blends the colour over a page pixel by the colour's alpha.
  void BlendPagePixel(int x, int y, uint32_t color);
  // Copy through the mask of the key, colourised unless the colour is
  // SectionDraw::Uncoloured; with key 0 the texture's alpha masks and blends.
  void KeyedCopy(const PlacedSection& placed, uint32_t colorKey, uint32_t color);
  // Copy or Additive, turned about the section's centre.
  void RotatedCopy(const PlacedSection& placed, const SectionDraw& draw);
  // The drawings led by another section's alpha or by the colour
  // (SoftMaskedDrawing.cpp).
  void MaskedCopy(const PlacedSection& placed, const SectionDraw& draw);
  void PaintSilhouette(const PlacedSection& placed, const SectionDraw& draw);

  int width_ = 0, height_ = 0, depth_ = 0;
  ContextDescriptor page_;
};

}  // namespace corvane
