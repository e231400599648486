/*
 * Declares the abstract 2D renderer a plug-in implements, together with the plain types passed
 * through it: viewports, display modes, renderer-owned textures, and texture sections with their
 * flag bits. A TextureSection names its RenderTexture by raw pointer, so a section depends on the
 * renderer still holding that texture. The slot comments count virtual positions in declaration
 * order after the four service notifications. Adding, removing or reordering any virtual here
 * therefore moves every slot after it.
 */
#pragma once
// The renderer interface shared by the program and the renderer plug-ins.
// Every drawing of the system goes through one object of this interface,
// handed out by a plug-in library. The order of the operations is part of
// the contract between the program and the plug-ins: new operations go at
// the end, never in between.
#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "base/Service.h"
#include "imaging/ImageFormat.h"

namespace platform {
class Window;
struct Rect;
}  // namespace platform

namespace corvane {

class IEnvironment;
class ImageData;
class CBasicFont;
class TiledImage;

// Returned by the plug-in export GetInterfaceType for renderers.
constexpr int RendererInterfaceType = 3;

// A screen rectangle plus a depth range; the defaults give an empty rectangle with the full 0 to 1
// depth range.
struct Viewport {
  int32_t x = 0, y = 0, width = 0, height = 0;
  float minZ = 0.0f, maxZ = 1.0f;
};

struct DisplayMode {
  int32_t width = 0, height = 0;
  ImageFormat format = IF_NONE;
  // The defaulted comparison checks width, height and format member by member, so 640 x 480 in two
  // different formats counts as two modes.
  bool operator==(const DisplayMode&) const = default;
};

// A texture made by a renderer; the renderer extends it with its device
// surface and a kept copy of the pixels, and owns it.
class RenderTexture {
 public:
  virtual void ReleaseDeviceSurface() = 0;
  virtual ~RenderTexture() = default;

  ImageFormat format = IF_NONE;
  std::string name;  // the file it was loaded from, or empty
  int32_t allocatedWidth = 0, allocatedHeight = 0;
  // Because 0 is reserved for none, pure black cannot serve as a key; red sits in bits 16-23,
  // green in bits 8-15 and blue in bits 0-7.
  uint32_t colorKey = 0;  // 0x00RRGGBB, 0 = none
};

// Section flags.
namespace section_flags {
// Bits 0-1 hold 0 to 3 quarter turns and combine by OR with the bits below. For example, 0x1 | 0x4
// = 0x5 is one quarter turn, mirrored, with width and height swapped.
constexpr uint32_t RotationMask = 0x3;  // quarter turns; 1 and 3 swap width and height
constexpr uint32_t Mirror = 0x4;
constexpr uint32_t Flip = 0x8;
constexpr uint32_t CenterX = 0x10;
constexpr uint32_t CenterY = 0x20;
constexpr uint32_t AnchorBottom = 0x40;
constexpr uint32_t AnchorRight = 0x80;
}  // namespace section_flags

// A rectangle of a texture. Whoever changes texture, x, y, width or height
// recomputes the four texture coordinates.
struct TextureSection {
  // Not owned: it points at a texture the renderer holds, as the letter-font sections all point at
  // their one page texture.
  RenderTexture* texture = nullptr;
  int32_t width = 0, height = 0, x = 0, y = 0;
  // Normalized coordinates; in the letter-font tests a 3-pixel-wide section at x = 0 on a 256-wide
  // texture gets uRight 3 / 256.
  float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
  uint32_t flags = 0;
};

class IRenderer2d : public IService {
 public:
  // slots 0-3 are the service notifications (empty for renderers)
  virtual ~IRenderer2d() = default;  // slot 4

  virtual void AddTexture(RenderTexture* texture) = 0;
  virtual void AddFont(CBasicFont* font) = 0;
  virtual void ReleaseTextureSurfaces() = 0;
  virtual void DestroyTexture(RenderTexture* texture) = 0;
  virtual void DestroyAllTextures() = 0;
  virtual void RestoreTextures() = 0;  // slot 10
  virtual void RestoreFonts() = 0;
  virtual void DestroyAllFonts() = 0;
  virtual bool Create(int width, int height, int depth, platform::Window* window, bool fullscreen,
                      IEnvironment* environment) = 0;
  virtual bool Destroy() = 0;
  virtual void ReleaseAssets() = 0;  // slot 15
  virtual bool MsgProc() = 0;
  virtual bool IsCreated() = 0;
  virtual bool BeginScene() = 0;
  virtual void EndScene() = 0;
  virtual void Present(const platform::Rect* source, const platform::Rect* destination) = 0;  // slot 20
  virtual bool ToggleFullscreen() = 0;
  virtual bool SetMode(const DisplayMode* mode) = 0;
  virtual bool IsFullscreen() = 0;
  virtual void PrepareWindow(platform::Window* window, bool restore) = 0;
  virtual bool SetViewport(const Viewport* viewport) = 0;  // slot 25
  // The caller supplies the storage through out, and the result is a Viewport pointer as well, the
  // same shape as GetOrigin.
  virtual Viewport* GetViewport(Viewport* out) = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual int GetDepth() = 0;
  virtual bool IsTextureFormatSupported(ImageFormat format) = 0;  // slot 30
  virtual RenderTexture* CreateTextureFromImage(ImageData* image) = 0;
  // LetterFont asks for 256 x 256 in the format it found through IsTextureFormatSupported, then
  // fills the texture through CopyDataToTexture with a color key of 0.
  virtual RenderTexture* CreateTexture(int width, int height, ImageFormat format) = 0;
  virtual RenderTexture* LoadTexture(const char* path, ImageFormat format, uint32_t colorKey) = 0;
  virtual TiledImage* LoadTiledImage(const char* path, int ignored1, int ignored2) = 0;
  virtual bool CopyDataToTexture(RenderTexture* texture, ImageData* image, uint32_t colorKey) = 0;  // slot 35
  virtual bool CopyTextureToData(RenderTexture* texture, ImageData* image) = 0;
  virtual CBasicFont* LoadFont(const char* path, uint32_t loadFlags, uint32_t colorKey) = 0;
  virtual CBasicFont* LoadFontSquare(const char* path, uint32_t loadFlags, uint32_t colorKey) = 0;
  virtual CBasicFont* CreateDefaultFont() = 0;
  virtual void DestroyFont(CBasicFont* font) = 0;  // slot 40
  virtual void DrawTextSpaced(CBasicFont* font, int x, int y, const char* text, float spacing, int ignored1,
                              int ignored2) = 0;
  virtual void DrawText(CBasicFont* font, int x, int y, const char* text, uint32_t color) = 0;
  virtual void DrawTextCentered(CBasicFont* font, int x, int y, const char* text, uint32_t color) = 0;
  virtual void DrawTextRight(CBasicFont* font, int x, int y, const char* text, uint32_t color) = 0;
  virtual void DrawLine(const Point* from, const Point* to, uint32_t color) = 0;  // slot 45
  virtual void DrawRect(const Point* position, const Size* size, uint32_t color) = 0;
  virtual void FillRect(int x, int y, int width, int height, uint32_t color) = 0;
  virtual void RenderTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t color) = 0;
  virtual void RenderTextureSection(int x, int y, const TextureSection* section) = 0;
  virtual void RenderTiledImage(int x, int y, TiledImage* image) = 0;  // slot 50
  virtual void RenderTextureSectionColorized(int x, int y, const TextureSection* section, uint32_t color) = 0;
  virtual void RenderTiledImageColorized(int x, int y, TiledImage* image, uint32_t color) = 0;
  virtual void RenderTextureSectionAlpha(int x, int y, const TextureSection* section, int alpha) = 0;
  virtual void RenderTiledImageAlpha(int x, int y, TiledImage* image, int alpha) = 0;
  virtual void RenderTextureSectionBlended(int x, int y, const TextureSection* section, uint32_t color) = 0;  // 55
  virtual void RenderTextureSectionRotatedZoomedColorized(int x, int y, const TextureSection* section,
                                                          uint32_t color, float angle, float zoomX,
                                                          float zoomY) = 0;
  virtual void RenderTextureSectionColorKeyed(int x, int y, const TextureSection* section, uint32_t colorKey,
                                              int flag) = 0;
  virtual void RenderTextureSectionColorKeyedColorized(int x, int y, const TextureSection* section,
                                                       uint32_t colorKey, uint32_t color, int flag) = 0;
  // Unlike the ColorKeyedColorized variant, this call takes color before colorKey; both are
  // uint32_t, so swapped arguments still compile.
  virtual void RenderTextureSectionColorKeyedBlended(int x, int y, const TextureSection* section, uint32_t color,
                                                     uint32_t colorKey) = 0;
  virtual void RenderTextureSectionMirrored(int x, int y, const TextureSection* section) = 0;  // slot 60
  virtual void RenderTextureSectionFlipped(int x, int y, const TextureSection* section) = 0;
  virtual void RenderTextureSectionRotatedZoomed(int x, int y, const TextureSection* section, float angle,
                                                 float zoomX, float zoomY) = 0;
  virtual void RenderTextureSectionRotatedZoomedColorKeyed(int x, int y, const TextureSection* section,
                                                           float angle, float zoomX, float zoomY,
                                                           uint32_t colorKey) = 0;
  virtual void RenderTextureSectionRotatedZoomedColorKeyedColorized(int x, int y, const TextureSection* section,
                                                                    float angle, float zoomX, float zoomY,
                                                                    uint32_t colorKey, uint32_t color) = 0;
  virtual void RenderTextureSectionAdditive(int x, int y, const TextureSection* section) = 0;  // slot 65
  // Here colorKey comes before section, and in the next call angle and zoom come first. Other
  // section renders take the section right after x and y, so callers must follow each signature
  // exactly.
  virtual void RenderTextureSectionAdditiveColorKeyed(int x, int y, uint32_t colorKey,
                                                      const TextureSection* section, uint32_t color) = 0;
  virtual void RenderTextureSectionAdditiveRotatedZoomedColorKeyed(int x, int y, float angle, float zoomX,
                                                                   float zoomY, uint32_t colorKey,
                                                                   const TextureSection* section,
                                                                   uint32_t color) = 0;
  virtual void RenderTextureSectionMasked(int x, int y, const TextureSection* section, int maskX, int maskY,
                                          const TextureSection* mask, uint32_t color, int ignored) = 0;
  virtual void RenderTextureSectionSilhouette(int x, int y, int width, int height, int sectionX, int sectionY,
                                              const TextureSection* section, uint32_t color,
                                              uint32_t colorKey) = 0;
  virtual bool SaveScreenshot(const char* path) = 0;  // slot 70
  virtual Point* GetOrigin(Point* out) = 0;
  virtual void SetOrigin(const Point* origin) = 0;
};

}  // namespace corvane
