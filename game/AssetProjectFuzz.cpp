// Fuzzes the asset project: the input is the game's asset project file. The
// software renderer attaches the pictures, sections and fonts it names from
// the game's media (copied beside the fuzzer, where the data directory is)
// and draws each of them; the splines are built from their points.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/ServiceRegistry.h"
#include "imaging/Format.h"
#include "assets/Spline.h"
#include "platform/Window.h"
#include "render/common/AssetHolders.h"
#include "render/common/FontOperations.h"
#include "render/soft/SoftRenderClass.h"
#include "text/TestDirectory.h"
#include "text/XMLElement.h"

namespace {

using namespace corvane;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

platform::Window* HeadlessWindow() {
  static platform::Window* const window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return platform::CreateAppWindow("Assets", 640, 480, platform::style::Visible, platform::DefWindowProc, nullptr);
  }();
  return window;
}

void DrawAttached(CSoftRenderClass& renderer, CAssetManager& assets) {
  renderer.BeginScene();
  if (AssetTable* sections = assets.GetAssets(asset_type::ImageSection)) {
    for (auto& [name, entry] : *sections) {
      auto* holder = static_cast<SectionHolder*>(entry.attachment);
      if (!holder) continue;
      renderer.RenderTextureSection(100, 100, &holder->section);
      renderer.RenderTextureSectionRotatedZoomedColorized(320, 240, &holder->section, 0xFF80FF80, 30, 2, 2);
    }
  }
  if (AssetTable* fonts = assets.GetAssets(asset_type::Font)) {
    for (auto& [name, entry] : *fonts) {
      if (auto* holder = static_cast<FontHolder*>(entry.attachment))
        DrawFontText(holder->font, 320, 400, "Stackraid 0123", 0xFFFFFFFF, TextAlign::Center);
    }
  }
  renderer.EndScene();
}

// Every Point child of a Spline asset becomes one point.
void BuildSplines(CAssetManager& assets) {
  AssetTable* splines = assets.GetAssets(asset_type::Spline);
  if (!splines) return;
  for (auto& [name, entry] : *splines) {
    Spline spline;
    const bool isSpline = entry.description->GetName() == "Spline";
    Check(spline.LoadSpline(entry.description.get()) == isSpline);
    if (!isSpline) continue;
    int points = 0;
    for (const auto& child : entry.description->Children()) points += child->GetName() == "Point";
    Check(spline.PointCount() == points);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Window* window = HeadlessWindow();
  Check(window != nullptr);
  static const test::TestDirectory scratch;
  const std::string path =
      scratch.MakeFile("fuzz.assetproject", std::string(reinterpret_cast<const char*>(data), size));
  CAssetManager assets;
  if (!assets.LoadProject(path)) return 0;
  static ServiceRegistry environment;
  if (!environment.GetService("ImageLoader")) environment.SetService("ImageLoader", &ImageLoaderRegistry::Instance());
  environment.SetService("AssetLoader", &assets);
  {
    CSoftRenderClass renderer;
    if (renderer.Create(640, 480, 32, window, false, &environment)) DrawAttached(renderer, assets);
  }
  environment.RemoveService("AssetLoader");
  BuildSplines(assets);
  return 0;
}
