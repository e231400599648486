/*
 * Records every call instead of drawing it. Each override passes its name and arguments to Record,
 * which formats each argument with ArgFormatter's overload for its static type and appends one
 * RecordedCall to callLog. Factories return null or false, and Create, Destroy and the result
 * fields on the header drive the few results that vary. Calls that set state (origin, viewport,
 * fullscreen, pending screenshot) update the public fields, so later getters echo them back.
 * DrawSection also keeps a copy of the whole draw in `draws`, pointing into storage that lives
 * until ClearCalls.
 */
#include "tests/support/RecordingRenderer.h"

#include <algorithm>
#include <cstdio>

#include "platform/Window.h"

namespace corvane::test {
namespace {

// Formats into a 128-byte buffer; snprintf cuts longer output, so the result is at most 127
// characters.
std::string Printf(const char* format, auto... values) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// Turns one argument into its log text; the header lists the formats.
class ArgFormatter {
 public:
  // The default font is kept only to tell "font" from "otherFont" by address; it is never
  // dereferenced.
  explicit ArgFormatter(const CBasicFont* defaultFont) : defaultFont_(defaultFont) {}

  std::string operator()(int value) const { return Printf("%d", value); }
  // Eight uppercase hex digits, so 255 prints as 0x000000FF; a plain literal 0 picks the int
  // overload and prints 0 instead.
  std::string operator()(uint32_t value) const { return Printf("0x%08X", value); }
  std::string operator()(float value) const { return Printf("%g", static_cast<double>(value)); }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(ImageFormat format) const { return Printf("%d", static_cast<int>(format)); }
  // Non-null text is wrapped in double quotes with nothing escaped, so "a" prints as "a" including
  // the quotes.
  std::string operator()(const char* text) const { return text ? "\"" + std::string(text) + "\"" : "null"; }

  std::string operator()(const CBasicFont* font) const {
    if (!font) return "null";
    return font == defaultFont_ ? "font" : "otherFont";
  }
  std::string operator()(const RenderTexture* texture) const {
    if (!texture) return "null";
    // A named texture goes through the text overload, so a texture named ship prints as "ship" in
    // quotes.
    return texture->name.empty() ? "texture" : (*this)(texture->name.c_str());
  }
  // The texture and flags go through the overloads for their own types, so an unnamed texture at
  // (0,0), 32 by 16, prints as section(texture,0,0,32,16,…) followed by the flags.
  std::string operator()(const TextureSection* section) const {
    if (!section) return "null";
    return "section(" + (*this)(section->texture) + "," + Printf("%d,%d,%d,%d,", section->x, section->y,
                                                                 section->width, section->height) +
           (*this)(section->flags) + ")";
  }
  std::string operator()(const Point* point) const {
    return point ? Printf("(%d,%d)", point->x, point->y) : "null";
  }
  std::string operator()(const Size* size) const {
    return size ? Printf("(%d,%d)", size->width, size->height) : "null";
  }
  std::string operator()(const Viewport* v) const {
    return v ? Printf("(%d,%d,%d,%d,%g,%g)", v->x, v->y, v->width, v->height, static_cast<double>(v->minZ),
                      static_cast<double>(v->maxZ))
             : "null";
  }
  std::string operator()(const DisplayMode* mode) const {
    return mode ? Printf("(%d,%d,%d)", mode->width, mode->height, static_cast<int>(mode->format)) : "null";
  }
  std::string operator()(const platform::Rect* r) const {
    return r ? Printf("(%d,%d,%d,%d)", r->left, r->top, r->right, r->bottom) : "null";
  }
  std::string operator()(const ImageData* image) const { return Kind(image, "image"); }
  std::string operator()(const TiledImage* image) const { return Kind(image, "tiledImage"); }
  std::string operator()(const platform::Window* window) const { return Kind(window, "window"); }
  std::string operator()(const IEnvironment* environment) const { return Kind(environment, "environment"); }
  std::string operator()(SectionDraw::Geometry geometry) const {
    switch (geometry) {
      case SectionDraw::Geometry::Straight: return "Straight";
      case SectionDraw::Geometry::Mirrored: return "Mirrored";
      case SectionDraw::Geometry::Flipped: return "Flipped";
      case SectionDraw::Geometry::RotatedZoomed: return "RotatedZoomed";
    }
    // Reached only for a value outside the listed enumerators, which is then logged as its number.
    return Printf("%d", static_cast<int>(geometry));
  }
  std::string operator()(SectionDraw::Blend blend) const {
    switch (blend) {
      case SectionDraw::Blend::Copy: return "Copy";
      case SectionDraw::Blend::Alpha: return "Alpha";
      case SectionDraw::Blend::Additive: return "Additive";
      case SectionDraw::Blend::TextureAlpha: return "TextureAlpha";
      case SectionDraw::Blend::Masked: return "Masked";
      case SectionDraw::Blend::Silhouette: return "Silhouette";
    }
    return Printf("%d", static_cast<int>(blend));
  }
  // An absent key logs as none; a present one goes through the uint32_t overload, e.g. 0xFF00FF
  // gives 0x00FF00FF.
  std::string operator()(const std::optional<uint32_t>& key) const { return key ? (*this)(*key) : "none"; }
  std::string operator()(const SectionDraw::Area& area) const {
    return Printf("(%d,%d,%d,%d)", area.x, area.y, area.width, area.height);
  }

 private:
  // Only null-ness is shown for these pointers; what they point to is never read.
  static std::string Kind(const void* pointer, const char* kind) { return pointer ? kind : "null"; }

  const CBasicFont* defaultFont_;
};

}  // namespace

template <typename... Args>
void RecordingRenderer::Record(const char* name, const Args&... args) {
  const ArgFormatter format(defaultFont_);
  // The pack expansion formats the arguments left to right; with no arguments the list is empty,
  // joined stays empty and Text gives "Name()".
  const std::vector<std::string> texts{format(args)...};
  std::string joined;
  // A comma goes before every text but the first, so 0 and 1 join as "0,1".
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ",") + text;
  callLog.push_back({name, joined});
}

// Builds the texts afresh on each call from callLog; nothing is cached.
std::vector<std::string> RecordingRenderer::Calls() const {
  std::vector<std::string> texts;
  for (const RecordedCall& call : callLog) texts.push_back(call.Text());
  return texts;
}

std::vector<std::string> RecordingRenderer::CallsNamed(const std::string& name) const {
  std::vector<std::string> texts;
  for (const RecordedCall& call : callLog) {
    if (call.name == name) texts.push_back(call.Text());
  }
  return texts;
}

// Matches the operation name exactly, ignoring arguments.
size_t RecordingRenderer::Count(const std::string& name) const {
  return static_cast<size_t>(
      std::count_if(callLog.begin(), callLog.end(), [&](const RecordedCall& call) { return call.name == name; }));
}

// The kept sections are cleared with the draws that point into them, so no draw is left pointing
// at freed storage. Screenshots and the state fields are left as they are.
void RecordingRenderer::ClearCalls() {
  callLog.clear();
  draws.clear();
  keptSections_.clear();
}

// Resources: nothing is made, so the factories return null.

void RecordingRenderer::AddTexture(RenderTexture* texture) { Record("AddTexture", texture); }
void RecordingRenderer::AddFont(CBasicFont* font) { Record("AddFont", font); }
void RecordingRenderer::ReleaseTextureSurfaces() { Record("ReleaseTextureSurfaces"); }
void RecordingRenderer::DestroyTexture(RenderTexture* texture) { Record("DestroyTexture", texture); }
void RecordingRenderer::DestroyAllTextures() { Record("DestroyAllTextures"); }
void RecordingRenderer::RestoreTextures() { Record("RestoreTextures"); }
void RecordingRenderer::RestoreFonts() { Record("RestoreFonts"); }
void RecordingRenderer::DestroyAllFonts() { Record("DestroyAllFonts"); }

// Nothing is built: each factory logs its arguments and hands back null or false.
RenderTexture* RecordingRenderer::CreateTextureFromImage(ImageData* image) {
  Record("CreateTextureFromImage", image);
  return nullptr;
}

RenderTexture* RecordingRenderer::CreateTexture(int width, int height, ImageFormat format) {
  Record("CreateTexture", width, height, format);
  return nullptr;
}

RenderTexture* RecordingRenderer::LoadTexture(const char* path, ImageFormat format, uint32_t colorKey) {
  Record("LoadTexture", path, format, colorKey);
  return nullptr;
}

TiledImage* RecordingRenderer::LoadTiledImage(const char* path, int ignored1, int ignored2) {
  Record("LoadTiledImage", path, ignored1, ignored2);
  return nullptr;
}

bool RecordingRenderer::CopyDataToTexture(RenderTexture* texture, ImageData* image, uint32_t colorKey) {
  Record("CopyDataToTexture", texture, image, colorKey);
  return false;
}

bool RecordingRenderer::CopyTextureToData(RenderTexture* texture, ImageData* image) {
  Record("CopyTextureToData", texture, image);
  return false;
}

CBasicFont* RecordingRenderer::LoadFont(const char* path, uint32_t loadFlags, uint32_t colorKey) {
  Record("LoadFont", path, loadFlags, colorKey);
  return nullptr;
}

CBasicFont* RecordingRenderer::LoadFontSquare(const char* path, uint32_t loadFlags, uint32_t colorKey) {
  Record("LoadFontSquare", path, loadFlags, colorKey);
  return nullptr;
}

CBasicFont* RecordingRenderer::CreateDefaultFont() {
  Record("CreateDefaultFont");
  // Always the same placeholder address, the one ArgFormatter prints as font.
  return defaultFont_;
}

void RecordingRenderer::DestroyFont(CBasicFont* font) { Record("DestroyFont", font); }

bool RecordingRenderer::IsTextureFormatSupported(ImageFormat format) {
  Record("IsTextureFormatSupported", format);
  return false;
}

// Device and frame.

bool RecordingRenderer::Create(int width, int height, int depth, platform::Window* window, bool fullscreen,
                               IEnvironment* environment) {
  Record("Create", width, height, depth, window, fullscreen, environment);
  // A failed Create leaves created and fullscreen untouched; width, height and depth are never
  // changed here.
  if (createResult) {
    created = true;
    this->fullscreen = fullscreen;
  }
  return createResult;
}

bool RecordingRenderer::Destroy() {
  Record("Destroy");
  // Always succeeds; fullscreen keeps its value.
  created = false;
  return true;
}

void RecordingRenderer::ReleaseAssets() { Record("ReleaseAssets"); }

bool RecordingRenderer::MsgProc() {
  Record("MsgProc");
  return msgProcResult;
}

bool RecordingRenderer::IsCreated() {
  Record("IsCreated");
  return created;
}

bool RecordingRenderer::BeginScene() {
  Record("BeginScene");
  return beginSceneResult;
}

void RecordingRenderer::EndScene() { Record("EndScene"); }

void RecordingRenderer::Present(const platform::Rect* source, const platform::Rect* destination) {
  Record("Present", source, destination);
  // A screenshot counts as written only at the next Present. After SaveScreenshot("a") then
  // SaveScreenshot("b") and one Present, screenshotsWritten gains just "b".
  if (!pendingScreenshot.empty()) {
    screenshotsWritten.push_back(pendingScreenshot);
    pendingScreenshot.clear();
  }
}

bool RecordingRenderer::ToggleFullscreen() {
  Record("ToggleFullscreen");
  // The mode flips only when the configured result reports success.
  if (toggleFullscreenResult) fullscreen = !fullscreen;
  return toggleFullscreenResult;
}

bool RecordingRenderer::SetMode(const DisplayMode* mode) {
  Record("SetMode", mode);
  return setModeResult;
}

bool RecordingRenderer::IsFullscreen() {
  Record("IsFullscreen");
  return fullscreen;
}

void RecordingRenderer::PrepareWindow(platform::Window* window, bool restore) {
  Record("PrepareWindow", window, restore);
}

bool RecordingRenderer::SetViewport(const Viewport* viewport) {
  Record("SetViewport", viewport);
  // The viewport is stored even when setViewportResult makes the call report failure, and
  // GetViewport then returns it.
  if (viewport) this->viewport = *viewport;
  return setViewportResult;
}

Viewport* RecordingRenderer::GetViewport(Viewport* out) {
  Record("GetViewport");
  // A null out pointer is still logged as a call and returns null.
  if (out) *out = viewport;
  return out;
}

int RecordingRenderer::GetWidth() {
  Record("GetWidth");
  return width;
}

int RecordingRenderer::GetHeight() {
  Record("GetHeight");
  return height;
}

int RecordingRenderer::GetDepth() {
  Record("GetDepth");
  return depth;
}

bool RecordingRenderer::SaveScreenshot(const char* path) {
  Record("SaveScreenshot", path);
  // A null path is logged but neither stored nor later written.
  if (!path) return false;
  pendingScreenshot = path;
  return true;
}

Point* RecordingRenderer::GetOrigin(Point* out) {
  Record("GetOrigin");
  if (out) *out = origin;
  return out;
}

void RecordingRenderer::SetOrigin(const Point* origin) {
  Record("SetOrigin", origin);
  if (origin) this->origin = *origin;
}

// Drawing: logged only.

void RecordingRenderer::DrawTextSpaced(CBasicFont* font, int x, int y, const char* text, float spacing,
                                       int ignored1, int ignored2) {
  Record("DrawTextSpaced", font, x, y, text, spacing, ignored1, ignored2);
}
void RecordingRenderer::DrawText(CBasicFont* font, int x, int y, const char* text, uint32_t color) {
  Record("DrawText", font, x, y, text, color);
}
void RecordingRenderer::DrawTextCentered(CBasicFont* font, int x, int y, const char* text, uint32_t color) {
  Record("DrawTextCentered", font, x, y, text, color);
}
void RecordingRenderer::DrawTextRight(CBasicFont* font, int x, int y, const char* text, uint32_t color) {
  Record("DrawTextRight", font, x, y, text, color);
}
void RecordingRenderer::DrawLine(const Point* from, const Point* to, uint32_t color) {
  Record("DrawLine", from, to, color);
}
void RecordingRenderer::DrawRect(const Point* position, const Size* size, uint32_t color) {
  Record("DrawRect", position, size, color);
}
void RecordingRenderer::FillRect(int x, int y, int width, int height, uint32_t color) {
  Record("FillRect", x, y, width, height, color);
}
void RecordingRenderer::RenderTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t color) {
  Record("RenderTriangle", x1, y1, x2, y2, x3, y3, color);
}
void RecordingRenderer::DrawSection(const SectionDraw& draw) {
  Record("DrawSection", draw.x, draw.y, draw.section, draw.geometry, draw.blend, draw.color, draw.colorKey, draw.alpha,
         draw.angle, draw.zoomX, draw.zoomY, draw.mask, draw.maskX, draw.maskY, draw.silhouette);
  // The copy's section and mask are replaced by copies the recorder owns, so a test can read them
  // after the caller's own sections are gone.
  SectionDraw kept = draw;
  kept.section = Keep(draw.section);
  kept.mask = Keep(draw.mask);
  draws.push_back(kept);
}

const TextureSection* RecordingRenderer::Keep(const TextureSection* section) {
  if (!section) return nullptr;
  // A deque keeps earlier elements at the same address when it grows, which the pointers held in
  // draws rely on.
  keptSections_.push_back(*section);
  return &keptSections_.back();
}

}  // namespace corvane::test
