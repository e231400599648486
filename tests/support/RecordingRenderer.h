#pragma once
// A renderer for tests: it draws nothing and writes every call made to it
// into a log, so a test can check what the code under test drew and in
// which order. Its results are plain public fields a test can set.
//
// Each call is logged as its operation name and its arguments joined by
// commas, read back as one text "Name(arg,arg,...)", for example
//   FillRect(0,0,640,480,0xFF000000)
//   DrawText(font,4,450,"hello",0xFFFF00FF)
// Arguments are written as follows:
//   int, ImageFormat     decimal                     -12
//   uint32_t             (colours, keys, flags)      0xFF00FF00
//   float                %g                          1.5
//   bool                 true / false
//   text                 in double quotes            "shot1.tga"
//   CBasicFont*          font (this recorder's default font), otherFont
//   RenderTexture*       its name in quotes, or texture when it has none
//   TextureSection*      section(texture,x,y,width,height,flags)
//   Point*, Size*        (x,y) and (width,height)
//   Viewport*            (x,y,width,height,minZ,maxZ)
//   DisplayMode*         (width,height,format)
//   platform::Rect*      (left,top,right,bottom)
//   any other pointer    its kind: image, tiledImage, window, environment
//   any null pointer     null
// The out pointers of GetViewport and GetOrigin are not logged.
//
// The section operations and the tiled images come down to DrawSection
// (render/common/SectionRenderer.h): each draw is logged as
//   DrawSection(x,y,section,geometry,blend,color,colorKey,alpha,angle,zoomX,
//               zoomY,mask,maskX,maskY,(silhouette x,y,width,height))
// with the enumerators by name and a missing key as none, and kept whole in
// `draws`, for a test to read its fields.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "render/common/IRenderer2d.h"
#include "render/common/SectionRenderer.h"

namespace corvane::test {

struct RecordedCall {
  std::string name;
  std::string args;

  std::string Text() const { return name + "(" + args + ")"; }
};

class RecordingRenderer final : public CSectionRenderer {
 public:
  RecordingRenderer() = default;
  RecordingRenderer(const RecordingRenderer&) = delete;
  RecordingRenderer& operator=(const RecordingRenderer&) = delete;

  // Results a test may set.
  bool createResult = true;
  bool beginSceneResult = true;  // returned whether or not Create was called
  bool msgProcResult = true;
  bool setModeResult = false;
  bool setViewportResult = true;
  bool toggleFullscreenResult = true;
  int width = 640, height = 480, depth = 16;  // Create leaves these alone

  // State the renderer keeps, as a real one would.
  bool created = false;     // set by a successful Create, cleared by Destroy
  bool fullscreen = false;  // set by a successful Create, flipped by ToggleFullscreen
  Point origin;
  Viewport viewport;
  std::string pendingScreenshot;                // last path given to SaveScreenshot; empty = none
  std::vector<std::string> screenshotsWritten;  // paths Present has "written", in order

  std::vector<RecordedCall> callLog;
  // Every section drawn, in order. Their sections and masks point to copies
  // the recorder keeps until ClearCalls.
  std::vector<SectionDraw> draws;

  std::vector<std::string> Calls() const;  // every call as "Name(args)"
  std::vector<std::string> CallsNamed(const std::string& name) const;
  size_t Count(const std::string& name) const;
  void ClearCalls();  // the log and the draws

  // The font CreateDefaultFont hands out. CBasicFont is only declared here,
  // so the pointer is the address of a private placeholder: compare it, pass
  // it back to the renderer, never dereference it.
  CBasicFont* DefaultFont() const { return defaultFont_; }

  void AddTexture(RenderTexture* texture) override;
  void AddFont(CBasicFont* font) override;
  void ReleaseTextureSurfaces() override;
  void DestroyTexture(RenderTexture* texture) override;
  void DestroyAllTextures() override;
  void RestoreTextures() override;
  void RestoreFonts() override;
  void DestroyAllFonts() override;
  bool Create(int width, int height, int depth, platform::Window* window, bool fullscreen,
              IEnvironment* environment) override;
  bool Destroy() override;
  void ReleaseAssets() override;
  bool MsgProc() override;
  bool IsCreated() override;
  bool BeginScene() override;
  void EndScene() override;
  void Present(const platform::Rect* source, const platform::Rect* destination) override;
  bool ToggleFullscreen() override;
  bool SetMode(const DisplayMode* mode) override;
  bool IsFullscreen() override;
  void PrepareWindow(platform::Window* window, bool restore) override;
  bool SetViewport(const Viewport* viewport) override;
  Viewport* GetViewport(Viewport* out) override;
  int GetWidth() override;
  int GetHeight() override;
  int GetDepth() override;
  bool IsTextureFormatSupported(ImageFormat format) override;
  RenderTexture* CreateTextureFromImage(ImageData* image) override;
  RenderTexture* CreateTexture(int width, int height, ImageFormat format) override;
  RenderTexture* LoadTexture(const char* path, ImageFormat format, uint32_t colorKey) override;
  TiledImage* LoadTiledImage(const char* path, int ignored1, int ignored2) override;
  bool CopyDataToTexture(RenderTexture* texture, ImageData* image, uint32_t colorKey) override;
  bool CopyTextureToData(RenderTexture* texture, ImageData* image) override;
  CBasicFont* LoadFont(const char* path, uint32_t loadFlags, uint32_t colorKey) override;
  CBasicFont* LoadFontSquare(const char* path, uint32_t loadFlags, uint32_t colorKey) override;
  CBasicFont* CreateDefaultFont() override;
  void DestroyFont(CBasicFont* font) override;
  void DrawTextSpaced(CBasicFont* font, int x, int y, const char* text, float spacing, int ignored1,
                      int ignored2) override;
  void DrawText(CBasicFont* font, int x, int y, const char* text, uint32_t color) override;
  void DrawTextCentered(CBasicFont* font, int x, int y, const char* text, uint32_t color) override;
  void DrawTextRight(CBasicFont* font, int x, int y, const char* text, uint32_t color) override;
  void DrawLine(const Point* from, const Point* to, uint32_t color) override;
  void DrawRect(const Point* position, const Size* size, uint32_t color) override;
  void FillRect(int x, int y, int width, int height, uint32_t color) override;
  void RenderTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t color) override;
  bool SaveScreenshot(const char* path) override;
  Point* GetOrigin(Point* out) override;
  void SetOrigin(const Point* origin) override;

 private:
  void DrawSection(const SectionDraw& draw) override;
  // A copy of the section, kept as long as the draws; null for null.
  const TextureSection* Keep(const TextureSection* section);

  // Appends one entry: name and the arguments, formatted as described above.
  template <typename... Args>
  void Record(const char* name, const Args&... args);

  std::deque<TextureSection> keptSections_;  // a deque: the draws point into it
  char defaultFontPlaceholder_ = 0;
  CBasicFont* const defaultFont_ = reinterpret_cast<CBasicFont*>(&defaultFontPlaceholder_);
};

}  // namespace corvane::test
