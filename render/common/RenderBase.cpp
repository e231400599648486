/*
 * Handles the bookkeeping that every renderer shares, whatever its drawing technology. It owns the
 * RenderTexture and CBasicFont objects in its lists and deletes them, remembers what Create asked
 * for and the window mode, and builds textures and fonts through the environment's "ImageLoader"
 * service. Destroy fixes the teardown order: asset holders, the device, fonts, textures, then the
 * window. Text drawing is handed to the font helpers, and rectangles are drawn as four DrawLine
 * calls.
 */
#include "render/common/RenderBase.h"

#include <algorithm>

#include "base/Log.h"
#include "imaging/ImageLoader.h"
#include "imaging/WidenPalette.h"
#include "platform/Window.h"
#include "render/common/FontOperations.h"

namespace corvane {

// After a Destroy both lists are already empty, so this then deletes nothing.
CRenderBase::~CRenderBase() {
  DestroyAllFonts();
  DestroyAllTextures();
}

void CRenderBase::AddTexture(RenderTexture* texture) {
  // Null is ignored. A listed texture is deleted by DestroyTexture or DestroyAllTextures.
  if (texture) textures_.push_back(texture);
}

void CRenderBase::AddFont(CBasicFont* font) {
  if (font) fonts_.push_back(font);
}

void CRenderBase::ReleaseTextureSurfaces() {
  // Only the device surfaces go. The textures stay listed and alive.
  for (RenderTexture* texture : textures_) texture->ReleaseDeviceSurface();
}

void CRenderBase::DestroyTexture(RenderTexture* texture) {
  const auto found = std::find(textures_.begin(), textures_.end(), texture);
  // A texture this renderer does not list is neither released nor deleted.
  if (found == textures_.end()) return;
  textures_.erase(found);
  texture->ReleaseDeviceSurface();
  delete texture;
}

void CRenderBase::DestroyAllTextures() {
  tiledImages_.clear();  // their sections point into the textures
  // Taken out first: a destructor must never see a half-emptied list.
  std::vector<RenderTexture*> textures;
  textures.swap(textures_);
  for (RenderTexture* texture : textures) {
    texture->ReleaseDeviceSurface();
    delete texture;
  }
}

void CRenderBase::RestoreFonts() {
  for (CBasicFont* font : fonts_) {
    // Fonts with no name, or flagged NoReload, are left as they are.
    if (!font->Name().empty() && !(font->Flags() & font_flags::NoReload)) font->Reload();
  }
}

void CRenderBase::DestroyAllFonts() {
  std::vector<CBasicFont*> fonts;
  fonts.swap(fonts_);
  for (CBasicFont* font : fonts) delete font;
}

// Windows here have no frame styles or menus to swap for fullscreen: the
// platform window switches to fullscreen by itself, so nothing is saved.
void CRenderBase::PrepareWindow(platform::Window*, bool) {}

void CRenderBase::RememberRequest(int width, int height, int depth, bool fullscreen, IEnvironment* environment) {
  environment_ = environment;
  requestedWidth_ = width;
  requestedHeight_ = height;
  requestedDepth_ = depth;
  windowed_ = !fullscreen;
}

void CRenderBase::ShowWindowMode() {
  // On refusal windowed_ is re-read from the window, so IsFullscreen reports the real mode rather
  // than the requested one.
  if (platform::SetFullscreen(window_, !windowed_)) return;
  LogError("ShowWindowMode: the window cannot become %s: %s", windowed_ ? "windowed" : "fullscreen",
           platform::LastError().c_str());
  windowed_ = !platform::IsFullscreen(window_);
}

bool CRenderBase::Destroy() {
  // An uncreated renderer returns at once, so a second Destroy does nothing.
  if (!created_) return true;
  ReleaseAssets();
  created_ = false;
  // The device first: it may take the textures' device surfaces with it.
  DeleteDevice();
  DestroyAllFonts();
  DestroyAllTextures();
  LeaveWindow();
  return true;
}

void CRenderBase::LeaveWindow() {
  // The window only leaves fullscreen if it was in it, and the result is not checked.
  if (!windowed_) platform::SetFullscreen(window_, false);
  window_ = nullptr;
  pendingScreenshot_.clear();
}

bool CRenderBase::SaveScreenshot(const char* path) {
  if (!path) return false;
  // A later call replaces any path still pending. Nothing is written here.
  pendingScreenshot_ = path;
  return true;
}

Viewport* CRenderBase::GetViewport(Viewport* out) {
  // Given null, it copies nothing and returns null.
  if (out) *out = viewport_;
  return out;
}

// This is null until RememberRequest has stored an environment.
IImageLoader* CRenderBase::ImageLoader() const { return ImageLoaderOf(environment_); }

CBasicFont* CRenderBase::LoadFont(const char* path, uint32_t loadFlags, uint32_t colorKey) {
  return LoadLetterFont(this, ImageLoader(), path, loadFlags, colorKey);
}

CBasicFont* CRenderBase::LoadFontSquare(const char* path, uint32_t loadFlags, uint32_t colorKey) {
  return LoadGridFont(this, ImageLoader(), path, loadFlags, colorKey);
}

CBasicFont* CRenderBase::CreateDefaultFont() { return MakeDefaultFont(this, ImageLoader()); }

// The font is only removed from the list (every occurrence), not deleted, unlike DestroyTexture.
void CRenderBase::DestroyFont(CBasicFont* font) { std::erase(fonts_, font); }

void CRenderBase::DrawTextSpaced(CBasicFont* font, int x, int y, const char* text, float spacing, int, int) {
  DrawFontTextSpaced(font, x, y, text, spacing);
}

void CRenderBase::DrawText(CBasicFont* font, int x, int y, const char* text, uint32_t color) {
  DrawFontText(font, x, y, text, color, TextAlign::Left);
}

void CRenderBase::DrawTextCentered(CBasicFont* font, int x, int y, const char* text, uint32_t color) {
  DrawFontText(font, x, y, text, color, TextAlign::Center);
}

void CRenderBase::DrawTextRight(CBasicFont* font, int x, int y, const char* text, uint32_t color) {
  DrawFontText(font, x, y, text, color, TextAlign::Right);
}

void CRenderBase::DrawRect(const Point* position, const Size* size, uint32_t color) {
  // Corners are inclusive: position (2, 3) with size 4 x 2 gives corners (2, 3), (5, 3), (2, 4)
  // and (5, 4). A zero or negative size draws nothing.
  if (!position || !size || size->width <= 0 || size->height <= 0) return;
  const Point topLeft = *position;
  const Point topRight{position->x + size->width - 1, position->y};
  const Point bottomLeft{position->x, position->y + size->height - 1};
  const Point bottomRight{topRight.x, bottomLeft.y};
  DrawLine(&topLeft, &topRight, color);
  DrawLine(&topRight, &bottomRight, color);
  DrawLine(&bottomRight, &bottomLeft, color);
  DrawLine(&bottomLeft, &topLeft, color);
}

RenderTexture* CRenderBase::CreateTextureFromImage(ImageData* image) {
  if (!image) return nullptr;
  if (IsSubBytePalette(image->GetFormat())) {
    ImageData wide;
    // The widened copy is a local, so the texture is built from it before it goes. A failed
    // widening returns null.
    return WidenToP8(*image, &wide) ? CreateTextureFromImage(&wide) : nullptr;
  }
  RenderTexture* texture = CreateTexture(image->GetWidth(), image->GetHeight(), image->GetFormat());
  // Colour key 0 gives an unkeyed copy.
  if (texture) CopyDataToTexture(texture, image, 0);
  return texture;
}

RenderTexture* CRenderBase::LoadTexture(const char* path, ImageFormat format, uint32_t colorKey) {
  if (!path) return nullptr;
  std::unique_ptr<ImageData> image = LoadThrough(ImageLoader(), path);
  if (!image) return nullptr;
  // Every conversion that fails is said: the texture then has other pixels
  // than asked for, or none.
  const auto refused = [&](ImageFormat to) {
    LogError("LoadTexture %s: no conversion from format %d to %d", path, static_cast<int>(image->GetFormat()),
             static_cast<int>(to));
  };
  const auto convert = [&](ImageFormat to, bool keyed) {
    if (!image->ConvertSelfTo(to, 0, keyed, colorKey)) refused(to);
  };
  // A failed widening is logged and the load goes on with the picture as it stands.
  if (!WidenLoadedPicture(image)) refused(IF_P8);
  if (format != IF_NONE && format != image->GetFormat()) convert(format, colorKey != 0);
  // Keying takes a format with alpha: above 16 bits a pixel gives A8R8G8B8, otherwise A1R5G5B5.
  // colorKey 0 means no key.
  if (colorKey != 0) convert(image->GetBitsPerPixel() > 16 ? IF_A8R8G8B8 : IF_A1R5G5B5, true);
  RenderTexture* texture = CreateTextureFromImage(image.get());
  if (!texture) {
    LogError("LoadTexture %s: no texture of format %d", path, static_cast<int>(image->GetFormat()));
    return nullptr;
  }
  texture->name = path;
  // CreateTextureFromImage already copied the pixels unkeyed. This second copy applies the key.
  CopyDataToTexture(texture, image.get(), colorKey);
  return texture;
}

Point* CRenderBase::GetOrigin(Point* out) {
  if (out) *out = origin_;
  return out;
}

void CRenderBase::SetOrigin(const Point* origin) {
  if (origin) origin_ = *origin;
}

}  // namespace corvane
