/*
 * Draws with OpenGL into an SDL window. Create builds the mode list, picks a mode, then
 * Initialize3DEnvironment tries up to four GL visuals until StartDevice gets a context, loads the
 * API, starts the batch and makes an offscreen back buffer. All drawing goes into that
 * framebuffer. Present flushes the batch, may write a screenshot, then blits the back buffer
 * scaled into the window and swaps. sdlWindow_ records which SDL window owns context_, so
 * BeginScene can spot a replaced window and rebuild the device through RestoreLostDevice.
 */
#include "render/gl/GLRenderClass.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "base/Log.h"
#include "base/Logger.h"
#include "platform/PictureScaling.h"
#include "platform/SdlWindow.h"
#include "platform/Window.h"
#include "render/common/PixelRoutines.h"
#include "render/common/ScreenshotTga.h"
#include "render/gl/GLModes.h"
#include "render/gl/GLTexture.h"

namespace corvane {
namespace {

constexpr const char* Channel = "Renderer.Full";

// RGB and BGR orders map to the same format. Any other SDL format gives IF_NONE, and BuildModeList
// drops those modes.
ImageFormat FormatOfSdl(uint32_t format) {
  switch (format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_BGR888: return IF_X8R8G8B8;
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_ABGR8888: return IF_A8R8G8B8;
    case SDL_PIXELFORMAT_RGB24:
    case SDL_PIXELFORMAT_BGR24: return IF_R8G8B8;
    case SDL_PIXELFORMAT_RGB565:
    case SDL_PIXELFORMAT_BGR565: return IF_R5G6B5;
    case SDL_PIXELFORMAT_RGB555: return IF_X1R5G5B5;
    case SDL_PIXELFORMAT_ARGB1555: return IF_A1R5G5B5;
    default: return IF_NONE;
  }
}

// The requested size rounded up to a power of two; sizes beyond the largest
// power of an int stay as they are.
int PowerOfTwoAtLeast(int size) {
  // A 64-bit power cannot overflow before it passes INT_MAX: a size of 2^30+1 reaches 2^31 and is
  // returned unchanged. Sizes of 0 or less give 1.
  int64_t power = 1;
  while (power < size) power <<= 1;
  return power > INT_MAX ? size : static_cast<int>(power);
}

}  // namespace

CGLRenderClass::~CGLRenderClass() { Destroy(); }

// Gathers modes from every display. The "new format" line is logged the first time a format shows
// up on a display, and duplicates across displays are removed only by the final sort.
void CGLRenderClass::BuildModeList() {
  const int displays = std::max(SDL_GetNumVideoDisplays(), 0);
  LogToChannel(environment_, Channel, "%d Adapters found", displays);
  std::vector<DisplayMode> all;
  for (int display = 0; display < displays; ++display) {
    std::vector<DisplayMode> found;
    const auto take = [&](const SDL_DisplayMode& mode) {
      const DisplayMode ours{mode.w, mode.h, FormatOfSdl(mode.format)};
      if (ours.width <= 0 || ours.height <= 0 || ours.format == IF_NONE) return;
      if (std::none_of(found.begin(), found.end(),
                       [&](const DisplayMode& known) { return known.format == ours.format; })) {
        LogToChannel(environment_, Channel, "RGL - found new format %d, Mode %d", static_cast<int>(found.size()) + 1,
                     gl::DeviceFormatCode(ours.format));
      }
      LogToChannel(environment_, Channel, "RGL - found mode %dx%dx%d", ours.width, ours.height,
                   gl::DeviceFormatCode(ours.format));
      found.push_back(ours);
    };
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
      SDL_DisplayMode mode;
      if (SDL_GetDisplayMode(display, index, &mode) == 0) take(mode);
    }
    // Drivers that list no modes (the offscreen one) still have a desktop.
    SDL_DisplayMode desktop;
    if (found.empty() && SDL_GetDesktopDisplayMode(display, &desktop) == 0) take(desktop);
    all.insert(all.end(), found.begin(), found.end());
  }
  modes_ = gl::SortedUniqueModes(std::move(all));
  for (const DisplayMode& mode : modes_) {
    LogToChannel(environment_, Channel, "Possible Mode %dx%dx%d", mode.width, mode.height,
                 GetBitsPerPixel(mode.format));
  }
}

bool CGLRenderClass::Create(int width, int height, int depth, platform::Window* window, bool fullscreen,
                            IEnvironment* environment) {
  // A second Create does nothing and succeeds, even when the new request differs from the first.
  if (created_) return true;
  // Stored first because Initialize3DEnvironment and StartDevice read the requested size and
  // depth, not the arguments.
  RememberRequest(width, height, depth, fullscreen, environment);
  BuildModeList();
  const std::optional<DisplayMode> mode = gl::ChooseMode(modes_, width, height, depth, windowed_);
  if (!mode) {
    LogError("Create: failed to find suitable mode (%dx%dx%d Windowed %d)", width, height, depth, windowed_ ? 1 : 0);
    return false;
  }
  if (!window) {
    LogError("Create: no valid window handle");
    return false;
  }
  if (width <= 0 || height <= 0) {
    LogError("Create: Initialize3DEnvironment failed: a back buffer of %dx%d", width, height);
    return false;
  }
  window_ = window;
  // On failure window_ is cleared, so the object is left as if Create had never run.
  if (!Initialize3DEnvironment()) {
    window_ = nullptr;
    return false;
  }
  // The requested size is kept together with the chosen mode's format.
  currentMode_ = {width, height, mode->format};
  created_ = true;
  ShowWindowMode();
  AttachAssets();
  return true;
}

bool CGLRenderClass::Initialize3DEnvironment() {
  // A request for 15 or 16 bits tries 16 first and then 32. Any other depth tries 32 first and
  // then 16.
  const int wanted = requestedDepth_ == 15 || requestedDepth_ == 16 ? 16 : 32;
  bool first = true;
  // Accelerated visuals come first, then unaccelerated ones, at both depths: four attempts. Each
  // failure writes one line to the verbose channel.
  for (bool accelerated : {true, false}) {
    for (int bits : {wanted, wanted == 16 ? 32 : 16}) {
      // A window made for another visual may refuse the next one: each
      // further attempt gets a fresh SDL window made with its attributes.
      SDL_GL_ResetAttributes();
      SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits == 16 ? 5 : 8);
      SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits == 16 ? 6 : 8);
      SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits == 16 ? 5 : 8);
      SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
      SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
      SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, accelerated ? 1 : 0);
      SDL_Window* sdl = platform::SdlWindowOf(window_);
      // Only the first attempt may reuse the existing window, and only if it was made with OpenGL.
      // Every later attempt gets a new window.
      if (!first || !sdl || !(SDL_GetWindowFlags(sdl) & SDL_WINDOW_OPENGL)) {
        sdl = platform::RecreateSdlWindow(window_, SDL_WINDOW_OPENGL);
      }
      first = false;
      const char* device = accelerated ? "HAL" : "REF";
      if (!sdl) {
        LogToChannel(environment_, Channel, "Initialize3DEnvironment: SDL_CreateWindow failed (%s, %d bits): %s",
                     device, bits, platform::LastError().c_str());
        continue;
      }
      if (StartDevice(accelerated, bits)) return true;
      LogToChannel(environment_, Channel, "Initialize3DEnvironment: SDL_GL_CreateContext failed (%s, %d bits): %s",
                   device, bits, SDL_GetError());
    }
  }
  // This is the only error-level line, written once after all four attempts fail.
  LogError(
      "Create: Initialize3DEnvironment failed: no OpenGL context for the window at any depth, "
      "accelerated or not (%s)",
      SDL_GetError());
  return false;
}

bool CGLRenderClass::StartDevice(bool accelerated, int colourBits) {
  SDL_Window* sdl = platform::SdlWindowOf(window_);
  context_ = SDL_GL_CreateContext(sdl);
  // Returns before sdlWindow_ is set, so a failed attempt leaves no device for DeleteDevice to
  // tear down.
  if (!context_) return false;
  // BeginScene compares this with the window's current SDL window to detect that the window was
  // replaced.
  sdlWindow_ = sdl;
  SDL_GL_MakeCurrent(sdl, context_);
  // Load returns the name of a missing function, or null when the API is complete.
  if (const char* missing = api_.Load()) {
    SDL_SetError("the context lacks %s", missing);
    DeleteDevice();
    return false;
  }
  if (!batch_.Start(api_)) {
    SDL_SetError("the drawing program does not compile: %s", batch_.Error().c_str());
    DeleteDevice();
    return false;
  }
  width_ = requestedWidth_;
  height_ = requestedHeight_;
  depth_ = colourBits;
  // CreateTexture uses this limit to reject textures that are too large.
  api_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  if (!MakeBackBuffer()) {
    SDL_SetError("no back buffer of %dx%dx%d", width_, height_, depth_);
    DeleteDevice();
    return false;
  }
  deviceName_ = accelerated ? "HAL" : "REF";
  const auto text = [&](GLenum name) {
    const auto* value = reinterpret_cast<const char*>(api_.GetString(name));
    return std::string(value ? value : "");
  };
  glRenderer_ = text(GL_RENDERER);
  // Present waits for the display where the driver offers it; drivers
  // that show nothing present at once (the offscreen one would wait).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // A swap interval of 1 waits for the display. The offscreen and dummy drivers get 0 so that
  // presenting does not block.
  SDL_GL_SetSwapInterval(driver == "offscreen" || driver == "dummy" ? 0 : 1);
  LogToChannel(environment_, Channel, "RGL - device %s: %s, OpenGL %s, back buffer %dx%dx%d, textures up to %d",
               deviceName_.c_str(), glRenderer_.c_str(), text(GL_VERSION).c_str(), width_, height_, depth_,
               maxTextureSize_);
  api_.Viewport(0, 0, width_, height_);
  batch_.SetScreen(width_, height_);
  viewport_ = {0, 0, width_, height_, 0.0f, 1.0f};
  // Sets the scissor for the full screen, which ApplyViewport needs because it clamps to width_
  // and height_.
  ApplyViewport();
  api_.ClearColor(0, 0, 0, 1);
  api_.Clear(GL_COLOR_BUFFER_BIT);
  // Rebuilds the GL copy of every texture that was tracked before this context existed, for
  // example after a lost device.
  RestoreTextures();
  return true;
}

// Makes an RGBA8 texture the size of the screen and attaches it to a framebuffer, which stays
// bound. Scenes are drawn there, and Present copies it to the window.
bool CGLRenderClass::MakeBackBuffer() {
  api_.GenTextures(1, &backBuffer_);
  api_.BindTexture(GL_TEXTURE_2D, backBuffer_);
  api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  api_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  api_.GenFramebuffers(1, &framebuffer_);
  api_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  api_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backBuffer_, 0);
  api_.BindTexture(GL_TEXTURE_2D, 0);
  return api_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void CGLRenderClass::DeleteDevice() {
  if (!context_) return;
  // A replaced window took the context's drawable with it: what lived in
  // the context can only be forgotten.
  const bool alive = platform::SdlWindowOf(window_) == sdlWindow_ && SDL_GL_MakeCurrent(sdlWindow_, context_) == 0;
  for (RenderTexture* texture : textures_) {
    auto* ours = dynamic_cast<gl::GLTexture*>(texture);
    if (ours && alive) ours->ReleaseDeviceSurface();
    if (ours && !alive) ours->ForgetDeviceSurfaces();
  }
  if (alive) {
    batch_.Stop();
    if (framebuffer_) api_.DeleteFramebuffers(1, &framebuffer_);
    if (backBuffer_) api_.DeleteTextures(1, &backBuffer_);
  } else {
    batch_.Forget();
  }
  framebuffer_ = backBuffer_ = 0;
  // The context is released from the thread before it is deleted.
  SDL_GL_MakeCurrent(nullptr, nullptr);
  SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  sdlWindow_ = nullptr;
}

bool CGLRenderClass::RestoreLostDevice() {
  LogToChannel(environment_, Channel, "BeginScene: the window was replaced, its context is lost: restoring");
  DeleteDevice();
  // Rebuilds the device on window_, which now holds the new SDL window.
  if (Initialize3DEnvironment()) return true;
  LogError("BeginScene: Resize3DEnvironment failed: the lost context cannot be restored");
  // Once restoring fails, created_ is cleared, so every later BeginScene returns false at once.
  created_ = false;
  return false;
}

bool CGLRenderClass::MsgProc() { return created_ && window_ != nullptr; }

bool CGLRenderClass::BeginScene() {
  if (!created_) return false;
  // A window whose SDL window changed since the context was made triggers a rebuild before
  // drawing.
  if (platform::SdlWindowOf(window_) != sdlWindow_ && !RestoreLostDevice()) return false;
  SDL_GL_MakeCurrent(sdlWindow_, context_);
  // Present left the window's own framebuffer bound, so drawing is pointed back at the back buffer
  // here.
  api_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void CGLRenderClass::EndScene() { batch_.Flush(); }

void CGLRenderClass::Finish() {
  batch_.Flush();
  if (context_) api_.Finish();
}

bool CGLRenderClass::ReadBackBuffer(ImageData* page) {
  // The page is made at the back buffer's size in PageFormat, which sets its pixel size: 2 bytes
  // at 16 bits, otherwise 4.
  if (!context_ || !page->CreateData(width_, height_, PageFormat())) return false;
  batch_.Flush();
  api_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  api_.PixelStorei(GL_PACK_ALIGNMENT, 4);
  std::vector<uint32_t> rows(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  api_.ReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
  // GL's rows run from the bottom up. A 16-bit page takes the high bits of
  // each channel, as the software page does with every pixel drawn.
  const PixelRoutines* narrow = depth_ == 16 ? RoutinesForFormat(IF_R5G6B5) : nullptr;
  for (int y = 0; y < height_; ++y) {
    // Rows are flipped: with a height of 480, page row 0 comes from GL row 479.
    const uint32_t* from = rows.data() + static_cast<size_t>(height_ - 1 - y) * width_;
    uint8_t* to = page->GetLine(y);
    for (int x = 0; x < width_; ++x) {
      if (narrow) {
        const auto value = static_cast<uint16_t>(narrow->fromArgb(from[x]));
        std::memcpy(to + 2 * x, &value, sizeof value);
      } else {
        std::memcpy(to + 4 * x, &from[x], sizeof from[x]);
      }
    }
  }
  return true;
}

std::vector<uint32_t> CGLRenderClass::ReadBackBuffer() {
  std::vector<uint32_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  ImageData page;
  // If the read fails, a zero-filled vector of width_ × height_ pixels is still returned.
  if (!ReadBackBuffer(&page)) return pixels;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) pixels[static_cast<size_t>(y) * width_ + x] = page.GetPixel(x, y);
  }
  return pixels;
}

void CGLRenderClass::WriteScreenshot() {
  ImageData page;
  if (!ReadBackBuffer(&page) || !WriteScreenshotTga(pendingScreenshot_.c_str(), page)) {
    LogError("CGLRenderClass::Present could not write %s", pendingScreenshot_.c_str());
  }
}

void CGLRenderClass::Present(const platform::Rect*, const platform::Rect*) {
  if (!created_ || !context_) return;
  batch_.Flush();
  // The screenshot is taken from the back buffer before the blit, so it has the back buffer's
  // size, not the window's.
  if (!pendingScreenshot_.empty()) {
    WriteScreenshot();
    pendingScreenshot_.clear();
  }
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(sdlWindow_, &drawableWidth, &drawableHeight);
  const platform::PictureScaling scaling = platform::GetPictureScaling(window_);
  const platform::Rect area = platform::PlacePicture(drawableWidth, drawableHeight, width_, height_, scaling);
  api_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  api_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // The window's own size: Mesa's software drivers, which hear of no
  // resize, look at the window's size again when the viewport is set.
  api_.Viewport(0, 0, drawableWidth, drawableHeight);
  api_.Disable(GL_SCISSOR_TEST);
  // Black around the picture, where it does not cover the window.
  if (area.Width() < drawableWidth || area.Height() < drawableHeight) {
    api_.ClearColor(0, 0, 0, 1);
    api_.Clear(GL_COLOR_BUFFER_BIT);
  }
  // The target rectangle is converted to GL's bottom-up rows. With a drawable 600 high and an area
  // from top 60 to bottom 540, the target runs from y 60 to y 540.
  api_.BlitFramebuffer(0, 0, width_, height_, area.left, drawableHeight - area.bottom, area.right,
                       drawableHeight - area.top, GL_COLOR_BUFFER_BIT,
                       scaling == platform::PictureScaling::Smooth ? GL_LINEAR : GL_NEAREST);
  SDL_GL_SwapWindow(sdlWindow_);
  // Rebinds the back buffer and its viewport for the next scene. ApplyViewport also turns the
  // scissor back on, which was turned off above.
  api_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  api_.Viewport(0, 0, width_, height_);
  ApplyViewport();
}

bool CGLRenderClass::ToggleFullscreen() {
  if (!created_) return false;
  windowed_ = !windowed_;
  const bool wanted = windowed_;
  ShowWindowMode();
  // Returns true only if windowed_ still holds the toggled value after ShowWindowMode.
  return windowed_ == wanted;
}

bool CGLRenderClass::SetMode(const DisplayMode* mode) {
  if (!mode) return false;
  // Only modes from the list are accepted. This is checked before created_, so an unknown mode is
  // logged even before Create.
  if (std::find(modes_.begin(), modes_.end(), *mode) == modes_.end()) {
    LogError("CGLRenderClass::SetMode Try to set invalid mode %dx%d,%d", mode->width, mode->height,
             static_cast<int>(mode->format));
    return false;
  }
  if (!created_) return false;
  windowed_ = false;
  currentMode_ = *mode;
  ShowWindowMode();
  // Returns true only if ShowWindowMode left the renderer in fullscreen.
  return !windowed_;
}

bool CGLRenderClass::SetViewport(const Viewport* viewport) {
  if (!viewport) return false;
  viewport_ = *viewport;
  ApplyViewport();
  return true;
}

void CGLRenderClass::ApplyViewport() {
  if (!context_) return;
  batch_.Flush();
  // Clamped to the screen; GL's rows count from the bottom.
  const int left = std::clamp(viewport_.x, 0, width_), top = std::clamp(viewport_.y, 0, height_);
  // 64-bit sums keep x + width from overflowing. Clamping to left keeps the width from going
  // negative. On a 640×480 screen, x 600, width 100, y 10, height 100 gives scissor (600, 370, 40,
  // 100).
  const int right = std::clamp(int64_t{viewport_.x} + viewport_.width, int64_t{left}, int64_t{width_});
  const int bottom = std::clamp(int64_t{viewport_.y} + viewport_.height, int64_t{top}, int64_t{height_});
  api_.Enable(GL_SCISSOR_TEST);
  api_.Scissor(left, height_ - bottom, right - left, bottom - top);
}

bool CGLRenderClass::IsTextureFormatSupported(ImageFormat format) {
  // Depends on the ImageFormat enum order: every format from IF_P8 through IF_A4R4G4B4 except
  // IF_A8 is accepted.
  return format >= IF_P8 && format <= IF_A4R4G4B4 && format != IF_A8;
}

RenderTexture* CGLRenderClass::CreateTexture(int width, int height, ImageFormat format) {
  if (width <= 0 || height <= 0 || !IsTextureFormatSupported(format)) return nullptr;
  // A 300×200 request is allocated as 512×256. With a limit of 256 it is rejected, because 512 is
  // larger.
  const int allocatedWidth = PowerOfTwoAtLeast(width), allocatedHeight = PowerOfTwoAtLeast(height);
  // A limit of 0, meaning no context has reported one yet, skips the size check.
  if (maxTextureSize_ > 0 && std::max(allocatedWidth, allocatedHeight) > maxTextureSize_) {
    LogError("CreateTexture: %dx%d (%dx%d allocated) is larger than the context's largest texture, %dx%d", width,
             height, allocatedWidth, allocatedHeight, maxTextureSize_, maxTextureSize_);
    return nullptr;
  }
  auto texture = std::make_unique<gl::GLTexture>();
  if (!texture->Allocate(format, allocatedWidth, allocatedHeight)) {
    LogError("CreateTexture: CreateTexture failed");
    return nullptr;
  }
  // The tracked list holds the raw pointer after release(). DestroyTexture and DestroyAllTextures
  // go through the base class.
  AddTexture(texture.get());
  return texture.release();
}

RenderTexture* CGLRenderClass::CreateTextureFromImage(ImageData* image) {
  RenderTexture* texture = CRenderBase::CreateTextureFromImage(image);
  // The image's colour key is copied onto the texture the base class made.
  if (texture) texture->colorKey = image->GetColorKey();
  return texture;
}

bool CGLRenderClass::CopyDataToTexture(RenderTexture* target, ImageData* image, uint32_t colorKey) {
  auto* texture = dynamic_cast<gl::GLTexture*>(target);
  if (!texture || !image) return false;
  batch_.Flush();  // drawings queued with the old pixels go first
  if (!texture->Assign(*image, colorKey)) {
    LogError("CGLRenderClass::CopyDataToTexture: no conversion from format %d to %d",
             static_cast<int>(image->GetFormat()), static_cast<int>(texture->format));
    return false;
  }
  return true;
}

bool CGLRenderClass::CopyTextureToData(RenderTexture* source, ImageData* image) {
  auto* texture = dynamic_cast<gl::GLTexture*>(source);
  return texture && image && texture->ReadInto(image);
}

void CGLRenderClass::ReleaseTextureSurfaces() {
  batch_.Flush();
  // The batch is flushed first so drawings queued with these textures are sent before their
  // surfaces go.
  CRenderBase::ReleaseTextureSurfaces();
}

void CGLRenderClass::DestroyTexture(RenderTexture* texture) {
  batch_.Flush();
  CRenderBase::DestroyTexture(texture);
}

void CGLRenderClass::DestroyAllTextures() {
  batch_.Flush();
  CRenderBase::DestroyAllTextures();
}

void CGLRenderClass::RestoreTextures() {
  if (!context_) return;
  for (RenderTexture* texture : textures_) {
    auto* glTexture = dynamic_cast<gl::GLTexture*>(texture);
    if (!glTexture) continue;
    glTexture->ReleaseDeviceSurface();
    // Each texture drops its old device surface and gets a new Plain variant 0 in PageFormat. A
    // failure is logged and the loop goes on to the next texture.
    if (!glTexture->DeviceTexture(api_, gl::GLTexture::Variant::Plain, 0, PageFormat()))
      LogError("CreateTexture failed");
  }
}

}  // namespace corvane
