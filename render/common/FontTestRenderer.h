/*
 * A MemoryTexture keeps its pixels in an ImageData. Every texture made through CreateTexture lands
 * in textures, whose unique_ptrs delete it, and the destructor deletes each font passed to
 * AddFont. Tests steer the choice of format through supportedFormats and check the results through
 * textures, fonts, drawn and destroyedTextures. LoadTexture always reads through
 * ImageLoaderRegistry::Instance() and names the texture after its path; that name is how
 * ConvertTextures tells a file-backed texture from one it must read back with CopyTextureToData.
 */
#pragma once
// A renderer for the font tests: textures are images kept in memory, the
// section draws are recorded, everything else does nothing.
// It owns the textures and fonts made through it, as a real renderer does.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "imaging/Format.h"
#include "render/common/BasicFont.h"
#include "render/common/SectionRenderer.h"

namespace corvane::test {

// Nothing to release, since the pixels live only in memory.
class MemoryTexture : public RenderTexture {
 public:
  void ReleaseDeviceSurface() override {}
  ImageData pixels;
};

// One recorded DrawSection call. The section is held by value, so a record keeps the texture
// pointer and rectangle it had when it was drawn.
struct DrawnSection {
  int x = 0, y = 0;
  TextureSection section;
  std::optional<uint32_t> colorKey;
  uint32_t color = SectionDraw::Uncoloured;
};

class FontTestRenderer : public CSectionRenderer {
 public:
  FontTestRenderer() = default;
  FontTestRenderer(const FontTestRenderer&) = delete;
  FontTestRenderer& operator=(const FontTestRenderer&) = delete;
  // The body runs before any member is destroyed, so textures still exist while the fonts are
  // being deleted.
  ~FontTestRenderer() override {
    for (CBasicFont* font : fonts) delete font;
  }

  // The answer of IsTextureFormatSupported; a test replaces it before loading to see which format
  // a font picks.
  std::set<ImageFormat> supportedFormats{IF_P8,  IF_A1R5G5B5, IF_X1R5G5B5, IF_R5G6B5,  IF_R8G8B8,
                                         IF_X8R8G8B8, IF_A8R8G8B8, IF_A8, IF_A4R4G4B4};
  std::vector<std::unique_ptr<MemoryTexture>> textures;
  std::vector<CBasicFont*> fonts;
  std::vector<DrawnSection> drawn;
  // Counts only textures removed by DestroyTexture; DestroyAllTextures does not add to it.
  int destroyedTextures = 0;

  // Returns null for any pointer this renderer does not own, so the copy functions then fail.
  MemoryTexture* AsMemory(RenderTexture* texture) const {
    for (const auto& own : textures) {
      if (own.get() == texture) return own.get();
    }
    return nullptr;
  }

  void AddTexture(RenderTexture* texture) override {
    // Takes ownership after a static_cast, so the pointer must be a heap-allocated MemoryTexture,
    // as CreateTexture makes.
    textures.emplace_back(static_cast<MemoryTexture*>(texture));
  }
  void AddFont(CBasicFont* font) override { fonts.push_back(font); }
  void DestroyTexture(RenderTexture* texture) override {
    const auto found = std::find_if(textures.begin(), textures.end(),
                                    [texture](const auto& own) { return own.get() == texture; });
    // A texture this renderer does not own is ignored and not counted.
    if (found == textures.end()) return;
    // Erasing the unique_ptr deletes the texture.
    textures.erase(found);
    ++destroyedTextures;
  }
  bool IsTextureFormatSupported(ImageFormat format) override { return supportedFormats.count(format) != 0; }
  RenderTexture* CreateTextureFromImage(ImageData* image) override {
    // The texture gets the same size and format as the image and is filled with key 0.
    RenderTexture* texture = CreateTexture(image->GetWidth(), image->GetHeight(), image->GetFormat());
    if (texture != nullptr) CopyDataToTexture(texture, image, 0);
    return texture;
  }
  RenderTexture* CreateTexture(int width, int height, ImageFormat format) override {
    auto texture = std::make_unique<MemoryTexture>();
    // If allocation fails, the texture is freed and null is returned, with nothing registered.
    if (!texture->pixels.CreateData(width, height, format)) return nullptr;
    texture->format = format;
    texture->allocatedWidth = width;
    texture->allocatedHeight = height;
    // The texture is registered before release, so the returned pointer is only borrowed; the
    // vector deletes the texture.
    AddTexture(texture.get());
    return texture.release();
  }
  RenderTexture* LoadTexture(const char* path, ImageFormat format, uint32_t colorKey) override {
    std::unique_ptr<ImageData> image = ImageLoaderRegistry::Instance().FindAndLoad(path);
    if (image == nullptr) return nullptr;
    // The key takes part in the conversion only when it is non-zero.
    if (format != IF_NONE && !image->ConvertSelfTo(format, 0, colorKey != 0, colorKey)) return nullptr;
    RenderTexture* texture = CreateTextureFromImage(image.get());
    // The name marks the texture as reloadable from its file.
    if (texture != nullptr) texture->name = path;
    return texture;
  }
  bool CopyDataToTexture(RenderTexture* texture, ImageData* image, uint32_t colorKey) override {
    MemoryTexture* memory = AsMemory(texture);
    // Converts into the texture's own pixels and records the key, where 0 means no key.
    if (memory == nullptr || !image->ConvertInto(&memory->pixels, colorKey != 0, colorKey)) return false;
    memory->colorKey = colorKey;
    return true;
  }
  bool CopyTextureToData(RenderTexture* texture, ImageData* image) override {
    MemoryTexture* memory = AsMemory(texture);
    if (memory == nullptr) return false;
    *image = memory->pixels;
    return true;
  }
  void DrawSection(const SectionDraw& draw) override {
    // Dereferences draw.section, so every draw must carry a section.
    drawn.push_back({draw.x, draw.y, *draw.section, draw.colorKey, draw.color});
  }

  // Not used by fonts.
  void ReleaseTextureSurfaces() override {}
  // Deletes every owned texture without counting it.
  void DestroyAllTextures() override { textures.clear(); }
  void RestoreTextures() override {}
  void RestoreFonts() override {}
  void DestroyAllFonts() override {}
  bool Create(int, int, int, platform::Window*, bool, IEnvironment*) override { return false; }
  bool Destroy() override { return true; }
  void ReleaseAssets() override {}
  bool MsgProc() override { return true; }
  bool IsCreated() override { return false; }
  bool BeginScene() override { return true; }
  void EndScene() override {}
  void Present(const platform::Rect*, const platform::Rect*) override {}
  bool ToggleFullscreen() override { return false; }
  bool SetMode(const DisplayMode*) override { return false; }
  bool IsFullscreen() override { return false; }
  void PrepareWindow(platform::Window*, bool) override {}
  bool SetViewport(const Viewport*) override { return true; }
  Viewport* GetViewport(Viewport* out) override { return out; }
  int GetWidth() override { return 640; }
  int GetHeight() override { return 480; }
  int GetDepth() override { return 32; }
  TiledImage* LoadTiledImage(const char*, int, int) override { return nullptr; }
  CBasicFont* LoadFont(const char*, uint32_t, uint32_t) override { return nullptr; }
  CBasicFont* LoadFontSquare(const char*, uint32_t, uint32_t) override { return nullptr; }
  CBasicFont* CreateDefaultFont() override { return nullptr; }
  void DestroyFont(CBasicFont*) override {}
  void DrawTextSpaced(CBasicFont*, int, int, const char*, float, int, int) override {}
  void DrawText(CBasicFont*, int, int, const char*, uint32_t) override {}
  void DrawTextCentered(CBasicFont*, int, int, const char*, uint32_t) override {}
  void DrawTextRight(CBasicFont*, int, int, const char*, uint32_t) override {}
  void DrawLine(const Point*, const Point*, uint32_t) override {}
  void DrawRect(const Point*, const Size*, uint32_t) override {}
  void FillRect(int, int, int, int, uint32_t) override {}
  void RenderTriangle(int, int, int, int, int, int, uint32_t) override {}
  bool SaveScreenshot(const char*) override { return false; }
  Point* GetOrigin(Point* out) override { return out; }
  void SetOrigin(const Point*) override {}
};

}  // namespace corvane::test
