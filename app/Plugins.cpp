// Reading the configuration, loading the plug-ins with their fall-backs,
// and switching the renderer.
#include <strings.h>
#include <sys/stat.h>

#include "app/Environment.h"
#include "app/PluginLibrary.h"
#include "app/TesselApp2d.h"
#include "base/Log.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "render/common/IRenderer2d.h"
#include "text/Paths.h"
#include "text/Strings.h"
#include "text/XML.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

constexpr const char* AcceleratedRenderer = "render_gl.so";
constexpr const char* SoftwareRenderer = "render_soft.so";

// "display" (the display's own rate), "off" (no cap) or frames a second;
// anything else, with a warning, the display's rate.
int FrameCapFrom(const std::string& text) {
  // Examples: " display" gives FrameCapDisplay, "OFF" gives 0, "60" gives 60; "0", "-30", "75.5"
  // and "12345" reach the warning.
  const std::string value = Trim(' ', text);
  if (strcasecmp(value.c_str(), "display") == 0) return CTesselApp2d::FrameCapDisplay;
  if (strcasecmp(value.c_str(), "off") == 0) return 0;
  // Digits only and at most four of them, so StringToInt sees no sign and stays at 9999 or below,
  // far from int overflow.
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos && value.size() <= 4) {
    const int rate = static_cast<int>(StringToInt(value, 10));
    if (rate > 0) return rate;
  }
  LogWarning("corvane.cfg: FrameCap \"%s\" is not display, off or frames a second; the display's rate is used",
             value.c_str());
  return CTesselApp2d::FrameCapDisplay;
}

}  // namespace

const char* RendererLibraryFor(const char* file) {
  // Configurations and typed console lines that name the Windows renderer
  // libraries keep working.
  if (strcasecmp(file, "render_d3d8.dll") == 0) return AcceleratedRenderer;
  // The comparison ignores case, so "RENDER_DDRAW.DLL" maps too; any other name goes to the loader
  // unchanged.
  if (strcasecmp(file, "render_ddraw.dll") == 0) return SoftwareRenderer;
  return file;
}

void CTesselApp2d::ReadConfiguration(const std::string& path) {
  // Only a file is read: opening a fifo would wait for a writer, a device
  // may never end.
  struct stat info {};
  // A missing file is not reported: every setting keeps its value.
  if (stat(path.c_str(), &info) != 0) return;
  if (!S_ISREG(info.st_mode)) {
    LogWarning("corvane.cfg: %s is no file; the settings stay as they are", path.c_str());
    return;
  }
  XML configuration(false);
  if (!configuration.Load(path)) return;
  XMLElement* root = configuration.FindElement("CorvaneConfig");
  if (!root) return;
  if (XMLElement* renderer = root->FindElement("2dRenderer")) {
    // Windowed is compared exactly, so "yes" leaves windowed_ false; Scale ignores case, and
    // anything but Smooth gives Sharp. Without a 2dRenderer element both keep their earlier
    // values.
    windowed_ = renderer->GetAttribute("Windowed") == "Yes";
    const bool smooth = strcasecmp(renderer->GetAttribute("Scale").c_str(), "Smooth") == 0;
    pictureScaling_ = smooth ? platform::PictureScaling::Smooth : platform::PictureScaling::Sharp;
  }
  if (XMLElement* cap = root->FindElement("FrameCap")) frameCap_ = FrameCapFrom(cap->GetText());
  // Applied whether or not the file set Scale; before a window exists only the field changes.
  if (window_) platform::SetPictureScaling(window_, pictureScaling_);
  // Library names are written Windows-style: the extension becomes "dll",
  // which the loader maps to this platform's libraries.
  if (XMLElement* sound = root->FindElement("Sound")) SwitchSound(ReplaceExtension(sound->GetText(), "dll").c_str());
  // Sound and Music switch at once while the file is read, so in LoadPlugins they load before any
  // renderer.
  if (XMLElement* music = root->FindElement("Music")) SwitchMusic(ReplaceExtension(music->GetText(), "dll").c_str());
}

void CTesselApp2d::LoadPlugins() {
  // Cleared so that it lists only the renderer libraries that failed in this start.
  rendererAttempts_.clear();
  ReadConfiguration(MakeDataPath("corvane.cfg"));
  if (accelerated_ && !SwitchRenderer(AcceleratedRenderer)) accelerated_ = false;
  // When the software renderer fails too, sound, input and music are not loaded at all.
  if (!accelerated_ && !SwitchRenderer(SoftwareRenderer)) return;
  // Default libraries are loaded only where the configuration left no sound or nullSound_ is set.
  if (!sound_ || nullSound_) SwitchSound("sound_plugin.so");
  if (!input_) SwitchInput("input_plugin.so");
  if (!music_ || nullMusic_) {
    SwitchMusic("music_plugin.so");
    // The second music library is tried only when the first left no module.
    if (!musicModule_) SwitchMusic("ogg_music_plugin.so");
  }
}

IRenderer2d* CTesselApp2d::SwitchRenderer(const char* file) {
  console_.Print("SwitchRenderer %s", file ? file : "(null)");
  IEnvironment& environment = ProgramEnvironment();
  // The old renderer is withdrawn before Destroy, and consoleFont_ is dropped with it, before its
  // library is unloaded.
  environment.RemoveService("Renderer");
  if (renderer_) renderer_->Destroy();
  renderer_ = nullptr;
  consoleFont_ = nullptr;
  UnloadPlugin(&rendererModule_);

  if (!file) {
    if (window_) platform::InvalidateWindow(window_);
    dispatcher_.Dispatch(AppCommand{command_type::RendererSwitched, 0, 0, ""});
    return nullptr;
  }

  const char* library = RendererLibraryFor(file);
  std::string failure;
  renderer_ = static_cast<IRenderer2d*>(LoadPluginObject(library, RendererInterfaceType, &rendererModule_, &failure));
  if (!renderer_) rendererAttempts_.push_back(std::string(library) + " (" + failure + ")");
  if (renderer_) {
    // Registered before Create, so "Renderer" already names it while Create runs.
    environment.SetService("Renderer", renderer_);
    if (!renderer_->Create(width_, height_, depth_, window_, !windowed_, &environment)) {
      rendererAttempts_.push_back(std::string(library) + " (it could not start)");
      // The recursive switch to none destroys the failed renderer, unloads it and dispatches
      // RendererSwitched; this call then returns without dispatching again.
      SwitchRenderer(nullptr);
      return nullptr;
    }
  }
  // Also reached when loading failed, with renderer_ null.
  dispatcher_.Dispatch(AppCommand{command_type::RendererSwitched, 0, 0, ""});
  return renderer_;
}

// Turning acceleration off always returns true, even if the software renderer fails to load;
// turning it on falls back to software and returns false when render_gl.so cannot be used.
bool CTesselApp2d::ToggleAcceleration(bool on) {
  if (on == accelerated_) return true;
  accelerated_ = on;
  if (!on) {
    SwitchRenderer(SoftwareRenderer);
    return true;
  }
  if (SwitchRenderer(AcceleratedRenderer)) return true;
  accelerated_ = false;
  SwitchRenderer(SoftwareRenderer);
  return false;
}

}  // namespace corvane
