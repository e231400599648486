#include "render/soft/SoftRenderClass.h"

#include <algorithm>
#include <memory>

#include "base/Log.h"
#include "imaging/ImageLoader.h"
#include "imaging/WidenPalette.h"
#include "platform/PagePresenter.h"
#include "platform/Window.h"
#include "render/soft/ScreenshotTga.h"
#include "render/soft/SoftTexture.h"

namespace corvane {
CSoftRenderClass::~CSoftRenderClass() { Destroy(); }

bool CSoftRenderClass::Create(int width, int height, int depth, platform::Window* window, bool fullscreen,
                              IEnvironment* environment) {
  if (created_) return true;
  environment_ = environment;
  requestedWidth_ = width;
  requestedHeight_ = height;
  requestedDepth_ = depth;
  windowed_ = !fullscreen;
  if (!window) {
    LogError("Create: no valid window handle");
    return false;
  }
  window_ = window;
  ShowWindowMode();
  if (!SetUpPage()) {
    LogError("Create: Failed to setup page");
    return false;
  }
  created_ = true;
  AttachAssets();
  return true;
}

bool CSoftRenderClass::SetUpPage() {
  width_ = requestedWidth_;
  height_ = requestedHeight_;
  depth_ = requestedDepth_ == 15 || requestedDepth_ == 16 ? 16 : 32;
  if (width_ <= 0 || height_ <= 0 || !page_.CreateData(width_, height_, depth_ == 16 ? IF_R5G6B5 : IF_X8R8G8B8)) {
    LogError("create windowed failed");
    return false;
  }
  std::fill(page_.GetData(), page_.GetData() + page_.GetDataSize(), uint8_t{0});
  const Point origin;
  SetOrigin(&origin);
  const Viewport whole{0, 0, width_, height_, 0.0f, 1.0f};
  SetViewport(&whole);
  return true;
}

bool CSoftRenderClass::Destroy() {
  if (!created_) return true;
  ReleaseAssets();
  created_ = false;
  DestroyAllFonts();
  DestroyAllTextures();
  // The window goes back to the desktop for whoever draws in it next.
  if (!windowed_) platform::SetFullscreen(window_, false);
  window_ = nullptr;
  pendingScreenshot_.clear();
  return true;
}

bool CSoftRenderClass::MsgProc() { return window_ != nullptr; }

bool CSoftRenderClass::ToggleFullscreen() {
  windowed_ = !windowed_;
  PrepareWindow(window_, windowed_);
  ShowWindowMode();
  return SetUpPage();
}

void CSoftRenderClass::ShowWindowMode() {
  if (platform::SetFullscreen(window_, !windowed_)) return;
  LogError("CSoftRenderClass: the window cannot become %s: %s", windowed_ ? "windowed" : "fullscreen",
           platform::LastError().c_str());
  windowed_ = !platform::IsFullscreen(window_);
}

void CSoftRenderClass::Present(const platform::Rect*, const platform::Rect*) {
  if (!created_) return;
  if (!pendingScreenshot_.empty()) {
    if (!WriteScreenshotTga(pendingScreenshot_.c_str(), page_)) {
      LogError("CSoftRenderClass::Present could not write %s", pendingScreenshot_.c_str());
    }
    pendingScreenshot_.clear();
  }
  platform::PresentPixels(window_, page_.GetData(), width_, height_, page_.GetPitch(),
                          depth_ == 16 ? platform::PixelLayout::R5G6B5 : platform::PixelLayout::X8R8G8B8);
}

bool CSoftRenderClass::SaveScreenshot(const char* path) {
  if (!path) return false;
  pendingScreenshot_ = path;
  return true;
}

bool CSoftRenderClass::SetViewport(const Viewport* viewport) {
  if (!viewport) return false;
  viewport_ = *viewport;
  page_.SetClip(viewport->x, viewport->y, viewport->x + viewport->width - 1, viewport->y + viewport->height - 1);
  return true;
}

RenderTexture* CSoftRenderClass::CreateTexture(int width, int height, ImageFormat format) {
  if (width <= 0 || height <= 0 || !IsTextureFormatSupported(format)) return nullptr;
  auto texture = std::make_unique<SoftTexture>();
  if (!texture->Allocate(width, height, format, PageFormat())) return nullptr;
  AddTexture(texture.get());
  return texture.release();
}

RenderTexture* CSoftRenderClass::CreateTextureFromImage(ImageData* image) {
  if (!image) return nullptr;
  if (IsSubBytePalette(image->GetFormat())) {
    ImageData wide;
    return WidenToP8(*image, &wide) ? CreateTextureFromImage(&wide) : nullptr;
  }
  RenderTexture* texture = CreateTexture(image->GetWidth(), image->GetHeight(), image->GetFormat());
  if (texture) CopyDataToTexture(texture, image, 0);
  return texture;
}

bool CSoftRenderClass::CopyDataToTexture(RenderTexture* target, ImageData* image, uint32_t colorKey) {
  auto* texture = dynamic_cast<SoftTexture*>(target);
  if (!texture || !image) return false;
  if (image->GetFormat() != texture->format) {
    LogError("CSoftRenderClass::CopyDataToTexture mismatching format %d != %d!", static_cast<int>(texture->format),
             static_cast<int>(image->GetFormat()));
    return false;
  }
  if (!texture->Assign(*image, colorKey, PageFormat())) {
    LogError("CSoftRenderClass::CopyDataToTexture without CK failed!");
  }
  return true;
}

bool CSoftRenderClass::CopyTextureToData(RenderTexture* source, ImageData* image) {
  auto* texture = dynamic_cast<SoftTexture*>(source);
  return texture && image && texture->ReadInto(image);
}

RenderTexture* CSoftRenderClass::LoadTexture(const char* path, ImageFormat format, uint32_t colorKey) {
  if (!path) return nullptr;
  std::unique_ptr<ImageData> image = LoadThrough(ImageLoader(), path);
  if (!image) return nullptr;
  // Every conversion that fails is said: the texture then has other pixels
  // than asked for, or none.
  const auto refused = [&](ImageFormat to) {
    LogError("CSoftRenderClass::LoadTexture %s: no conversion from format %d to %d", path,
             static_cast<int>(image->GetFormat()), static_cast<int>(to));
  };
  const auto convert = [&](ImageFormat to, bool keyed) {
    if (!image->ConvertSelfTo(to, 0, keyed, colorKey)) refused(to);
  };
  if (!WidenLoadedPicture(image)) refused(IF_P8);
  if (format != IF_NONE && format != image->GetFormat()) convert(format, colorKey != 0);
  if (colorKey != 0) convert(image->GetBitsPerPixel() > 16 ? IF_A8R8G8B8 : IF_A1R5G5B5, true);
  RenderTexture* texture = CreateTextureFromImage(image.get());
  if (!texture) {
    LogError("CSoftRenderClass::LoadTexture %s: no texture of format %d", path, static_cast<int>(image->GetFormat()));
    return nullptr;
  }
  texture->name = path;
  CopyDataToTexture(texture, image.get(), colorKey);
  return texture;
}

}  // namespace corvane
