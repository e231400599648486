/*
 * Sets up and shows the software renderer's in-memory page, and makes, fills and reads its
 * textures. Create records the request, needs a window, builds the page through SetUpPage and
 * attaches assets only after the renderer counts as created. ToggleFullscreen flips the windowed
 * state and rebuilds the page through the same SetUpPage, which also resets origin and viewport.
 * Present writes any pending screenshot from the page before handing the page's pixels and pitch
 * to the platform window. Textures are allocated in the page's format once the renderer is
 * created.
 */
#include "render/soft/SoftRenderClass.h"

#include <algorithm>
#include <memory>

#include "base/Log.h"
#include "base/Logger.h"
#include "platform/PagePresenter.h"
#include "platform/Window.h"
#include "render/common/ScreenshotTga.h"
#include "render/soft/SoftTexture.h"

namespace corvane {
// Destroying the renderer releases everything through Destroy.
CSoftRenderClass::~CSoftRenderClass() { Destroy(); }

bool CSoftRenderClass::Create(int width, int height, int depth, platform::Window* window, bool fullscreen,
                              IEnvironment* environment) {
  // A renderer that is already created returns true at once and keeps its page.
  if (created_) return true;
  // Recorded before the window check, so that SetUpPage and ToggleFullscreen can read the
  // requested size.
  RememberRequest(width, height, depth, fullscreen, environment);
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
  // Set before AttachAssets, so that PageFormat gives asset textures the page's format.
  created_ = true;
  LogToChannel(environment_, "Renderer.Full", "CSoftRenderClass: page %dx%dx%d in memory, %s", width_, height_, depth_,
               windowed_ ? "windowed" : "fullscreen");
  AttachAssets();
  return true;
}

bool CSoftRenderClass::SetUpPage() {
  width_ = requestedWidth_;
  height_ = requestedHeight_;
  // Only 15 and 16 make a 16-bit page; every other value, 24 for example, makes a 32-bit one.
  depth_ = requestedDepth_ == 15 || requestedDepth_ == 16 ? 16 : 32;
  if (width_ <= 0 || height_ <= 0 || !page_.CreateData(width_, height_, depth_ == 16 ? IF_R5G6B5 : IF_X8R8G8B8)) {
    LogError("create windowed failed");
    return false;
  }
  // Cleared to zero, which is black in both formats.
  std::fill(page_.GetData(), page_.GetData() + page_.GetDataSize(), uint8_t{0});
  const Point origin;
  SetOrigin(&origin);
  const Viewport whole{0, 0, width_, height_, 0.0f, 1.0f};
  SetViewport(&whole);
  return true;
}

bool CSoftRenderClass::MsgProc() { return window_ != nullptr; }

bool CSoftRenderClass::ToggleFullscreen() {
  windowed_ = !windowed_;
  PrepareWindow(window_, windowed_);
  ShowWindowMode();
  return SetUpPage();
}

void CSoftRenderClass::Present(const platform::Rect*, const platform::Rect*) {
  if (!created_) return;
  // The screenshot is taken from the page as it is, before it is shown, and only once per request.
  if (!pendingScreenshot_.empty()) {
    if (!WriteScreenshotTga(pendingScreenshot_.c_str(), page_)) {
      LogError("CSoftRenderClass::Present could not write %s", pendingScreenshot_.c_str());
    }
    pendingScreenshot_.clear();
  }
  platform::PresentPixels(window_, page_.GetData(), width_, height_, page_.GetPitch(),
                          depth_ == 16 ? platform::PixelLayout::R5G6B5 : platform::PixelLayout::X8R8G8B8);
}

bool CSoftRenderClass::SetViewport(const Viewport* viewport) {
  if (!viewport) return false;
  viewport_ = *viewport;
  // Clip edges are inclusive: a viewport at 0,0 of 640 x 480 clips to 0..639 and 0..479.
  page_.SetClip(viewport->x, viewport->y, viewport->x + viewport->width - 1, viewport->y + viewport->height - 1);
  return true;
}

RenderTexture* CSoftRenderClass::CreateTexture(int width, int height, ImageFormat format) {
  if (width <= 0 || height <= 0 || !IsTextureFormatSupported(format)) return nullptr;
  auto texture = std::make_unique<SoftTexture>();
  if (!texture->Allocate(width, height, format, PageFormat())) return nullptr;
  AddTexture(texture.get());
  // The renderer lists the texture with AddTexture, and the caller receives the same raw pointer.
  return texture.release();
}

bool CSoftRenderClass::CopyDataToTexture(RenderTexture* target, ImageData* image, uint32_t colorKey) {
  auto* texture = dynamic_cast<SoftTexture*>(target);
  if (!texture || !image) return false;
  // Formats must match exactly; no conversion is attempted.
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

}  // namespace corvane
