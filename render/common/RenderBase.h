#pragma once
// The part of the renderers that does not depend on the drawing technology:
// origin, viewport, the lists of textures, fonts and display modes the
// renderer owns, the window preparation and text drawing. The section
// operations come from CSectionRenderer: a renderer draws them with its
// DrawSection.
#include <memory>
#include <vector>

#include "render/common/IRenderer2d.h"
#include "render/common/SectionRenderer.h"
#include "render/common/TiledImage.h"

namespace corvane {

class IImageLoader;

class CRenderBase : public CSectionRenderer {
 public:
  CRenderBase() = default;
  CRenderBase(const CRenderBase&) = delete;
  CRenderBase& operator=(const CRenderBase&) = delete;
  // Deletes what is still in the texture and font lists.
  ~CRenderBase() override;

  void OnServiceAdded(const std::string&, IService*) override {}
  void OnServiceRemoved(const std::string&, IService*) override {}
  void OnAttach() override {}
  void OnDetach() override {}

  void AddTexture(RenderTexture* texture) override;
  void AddFont(CBasicFont* font) override;
  void ReleaseTextureSurfaces() override;
  void DestroyTexture(RenderTexture* texture) override;
  void DestroyAllTextures() override;
  void RestoreFonts() override;
  void DestroyAllFonts() override;
  void PrepareWindow(platform::Window* window, bool restore) override;
  Viewport* GetViewport(Viewport* out) override;
  CBasicFont* LoadFont(const char* path, uint32_t loadFlags, uint32_t colorKey) override;
  CBasicFont* LoadFontSquare(const char* path, uint32_t loadFlags, uint32_t colorKey) override;
  CBasicFont* CreateDefaultFont() override;
  void DestroyFont(CBasicFont* font) override;
  void DrawTextSpaced(CBasicFont* font, int x, int y, const char* text, float spacing, int ignored1,
                      int ignored2) override;
  void DrawText(CBasicFont* font, int x, int y, const char* text, uint32_t color) override;
  void DrawTextCentered(CBasicFont* font, int x, int y, const char* text, uint32_t color) override;
  void DrawTextRight(CBasicFont* font, int x, int y, const char* text, uint32_t color) override;
  void DrawRect(const Point* position, const Size* size, uint32_t color) override;
  // A texture of the image's size and format (pictures of fewer than 8
  // bits a pixel widened to IF_P8) with the image's pixels, unkeyed.
  RenderTexture* CreateTextureFromImage(ImageData* image) override;
  // Through "ImageLoader": the picture converted to `format` (IF_NONE: its
  // own), then, keyed, to IF_A8R8G8B8 or IF_A1R5G5B5 as its depth says,
  // made a texture named by the path and keyed. Every refused conversion is
  // logged.
  RenderTexture* LoadTexture(const char* path, ImageFormat format, uint32_t colorKey) override;
  // Tiled images: loaded through "ImageLoader" into textures of this
  // renderer (TiledImages.cpp). They go with the textures.
  TiledImage* LoadTiledImage(const char* path, int ignored1, int ignored2) override;
  // Deletes the holders the renderer attached to ImageSection, Image and
  // Font assets (RendererAssets.cpp).
  void ReleaseAssets() override;
  // When created: ReleaseAssets, then the device (DeleteDevice), the fonts
  // and the textures go, and the window is left (LeaveWindow). Always true.
  bool Destroy() override;
  bool IsCreated() override { return created_; }
  bool IsFullscreen() override { return !windowed_; }
  // Remembers the path; the next Present writes the screen there.
  bool SaveScreenshot(const char* path) override;
  Point* GetOrigin(Point* out) override;
  void SetOrigin(const Point* origin) override;

  const std::vector<RenderTexture*>& Textures() const { return textures_; }
  const std::vector<CBasicFont*>& Fonts() const { return fonts_; }
  const std::vector<DisplayMode>& Modes() const { return modes_; }

 protected:
  // The "ImageLoader" service of the environment given to Create, or null.
  IImageLoader* ImageLoader() const;
  // Turns the asset project's images, sections and fonts into this
  // renderer's textures and fonts and attaches their holders; called at the
  // end of every successful Create (RendererAssets.cpp).
  void AttachAssets();
  // The start of Create: what it was asked for (size, depth, window mode)
  // and the environment, remembered.
  void RememberRequest(int width, int height, int depth, bool fullscreen, IEnvironment* environment);
  // Puts window_ in the mode windowed_ says; when the window refuses
  // (logged), windowed_ follows what it is.
  void ShowWindowMode();
  // What a renderer holds of its drawing technology, let go in Destroy
  // before the fonts and textures; nothing by default.
  virtual void DeleteDevice() {}
  // At the end of Destroy: the window goes back to the desktop for whoever
  // draws in it next and is forgotten, with the pending screenshot.
  void LeaveWindow();

  IEnvironment* environment_ = nullptr;
  int requestedWidth_ = 0, requestedHeight_ = 0, requestedDepth_ = 0;
  bool created_ = false;
  platform::Window* window_ = nullptr;
  bool windowed_ = true;
  std::string pendingScreenshot_;
  Point origin_;
  Viewport viewport_;
  std::vector<RenderTexture*> textures_;
  std::vector<CBasicFont*> fonts_;
  std::vector<std::unique_ptr<TiledImage>> tiledImages_;
  std::vector<DisplayMode> modes_;
};

}  // namespace corvane
