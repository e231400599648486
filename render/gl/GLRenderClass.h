#pragma once
// The accelerated renderer: OpenGL through an SDL context on the program's
// window.
//
// Devices and modes: the display modes of every display form the mode list
// (GLModes.h); a "device" is a GL context, an accelerated one first and a
// software one (Mesa's rasteriser) second, each tried at the requested
// colour depth and then at the other one. When none can be made, Create
// fails with one error line and leaves the window to the next renderer.
// The verbose account of all this goes to the log channel "Renderer.Full".
//
// The frame is drawn into a back buffer of the requested size (a
// framebuffer object of 8 bits a channel) whatever the window's size, as
// the software renderer's page is; Present shows it in the window as
// platform/PictureScaling.h places pictures. Resizing the window therefore
// only moves the picture, and going fullscreen covers the desktop without
// changing the display mode. At the depths 15 and 16 (GetDepth 16)
// screenshots and reads keep the high 5, 6 and 5 bits of each channel, as
// the software renderer's R5G6B5 page keeps of every pixel drawn.
//
// Device loss: a window whose SDL window was replaced (the platform does so
// when another presenting technology took it over) has lost the context.
// BeginScene then makes a new one, and the textures come back from their
// kept pixels (GLTexture.h), the fonts with them.
//
// Drawing (GLDrawing.cpp) goes through one batch (GLBatch.h).
#include <SDL.h>

#include <optional>
#include <string>

#include "render/common/RenderBase.h"
#include "render/gl/GLApi.h"
#include "render/gl/GLBatch.h"

namespace corvane {

namespace gl {
class GLTexture;
}

class CGLRenderClass : public CRenderBase {
 public:
  CGLRenderClass() = default;
  ~CGLRenderClass() override;

  void ReleaseTextureSurfaces() override;
  void DestroyTexture(RenderTexture* texture) override;
  void DestroyAllTextures() override;
  // Makes every texture's device texture again from its kept pixels.
  void RestoreTextures() override;
  bool Create(int width, int height, int depth, platform::Window* window, bool fullscreen,
              IEnvironment* environment) override;
  // The picture follows the window at every Present: false only without a
  // device.
  bool MsgProc() override;
  bool BeginScene() override;
  void EndScene() override;
  void Present(const platform::Rect* source, const platform::Rect* destination) override;
  bool ToggleFullscreen() override;
  bool SetMode(const DisplayMode* mode) override;
  bool SetViewport(const Viewport* viewport) override;
  int GetWidth() override { return width_; }
  int GetHeight() override { return height_; }
  int GetDepth() override { return depth_; }
  // Every format but IF_A8: the device textures are RGBA whatever the
  // format.
  bool IsTextureFormatSupported(ImageFormat format) override;
  // As CRenderBase's, and the texture keeps the image's colour key.
  RenderTexture* CreateTextureFromImage(ImageData* image) override;
  // Null for a size of 0, a format not supported, or a size that rounded up
  // to powers of two exceeds the largest texture the context allows
  // (logged: large pictures go through LoadTiledImage).
  RenderTexture* CreateTexture(int width, int height, ImageFormat format) override;
  bool CopyDataToTexture(RenderTexture* texture, ImageData* image, uint32_t colorKey) override;
  bool CopyTextureToData(RenderTexture* texture, ImageData* image) override;

  // Drawing (GLDrawing.cpp).
  void DrawLine(const Point* from, const Point* to, uint32_t color) override;
  void FillRect(int x, int y, int width, int height, uint32_t color) override;
  void RenderTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t color) override;

  // What the device is: "HAL" (accelerated) or "REF" (software), and GL's
  // renderer string; empty before Create.
  const std::string& DeviceName() const { return deviceName_; }
  const std::string& GLRenderer() const { return glRenderer_; }
  int MaxTextureSize() const { return maxTextureSize_; }
  // The back buffer as 0xFFRRGGBB rows from the top, width x height.
  std::vector<uint32_t> ReadBackBuffer();
  // The back buffer into `page`, made IF_R5G6B5 or IF_X8R8G8B8 as the depth
  // is, rows from the top.
  bool ReadBackBuffer(ImageData* page);
  // Waits until GL has drawn everything asked for (for measurements).
  void Finish();
  // Draw calls sent to GL since the last reset.
  int DrawCalls() const { return batch_.DrawCalls(); }
  void ResetDrawCalls() { batch_.ResetCount(); }

 protected:
  void DrawSection(const SectionDraw& draw) override;

 private:
  // Makes the context, its program and back buffer for the window; the
  // devices and depths in turn. False, having logged the error, when none
  // works.
  bool Initialize3DEnvironment();
  bool StartDevice(bool accelerated, int colourBits);
  bool MakeBackBuffer();
  void DeleteDevice() override;
  // Drops the context of a replaced window and makes a new one.
  bool RestoreLostDevice();
  void ApplyViewport();
  void BuildModeList();
  gl::GLTexture* DrawableTexture(const TextureSection* section) const;
  ImageFormat PageFormat() const { return depth_ == 16 ? IF_R5G6B5 : IF_X8R8G8B8; }
  // The quad of a section placed at (x, y) in screen pixels (origin and
  // anchor flags applied), or none.
  struct Placed {
    gl::GLTexture* texture;
    float left, top, right, bottom;
  };
  std::optional<Placed> Place(int x, int y, const TextureSection* section) const;
  void DrawMasked(const Placed& placed, const SectionDraw& draw);
  void DrawSilhouette(const Placed& placed, const SectionDraw& draw);
  // Opaque fills of this many pixels or more are cleared (ClearRect).
  static constexpr int64_t LargeArea = 128 * 128;
  void ClearRect(int64_t x, int64_t y, int64_t width, int64_t height, uint32_t color);
  void AddQuad(const gl::DrawState& state, float left, float top, float right, float bottom, uint32_t color);
  void WriteScreenshot();

  SDL_Window* sdlWindow_ = nullptr;  // the one the context was made for
  SDL_GLContext context_ = nullptr;
  gl::Api api_;
  gl::Batch batch_;
  GLuint framebuffer_ = 0, backBuffer_ = 0;
  int width_ = 0, height_ = 0, depth_ = 0;
  DisplayMode currentMode_;
  int maxTextureSize_ = 0;
  std::string deviceName_, glRenderer_;
};

}  // namespace corvane
