// Switching the renderer, and between the accelerated and the software one.
#include "app/Environment.h"
#include "app/PluginLibrary.h"
#include "app/RendererLibraries.h"
#include "app/TesselApp2d.h"
#include "platform/Window.h"
#include "render/common/IRenderer2d.h"

namespace corvane {

IRenderer2d* CTesselApp2d::SwitchRenderer(const char* file) {
  console_.Print("SwitchRenderer %s", file ? file : "(null)");
  IEnvironment& environment = IEnvironment::Instance();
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
    environment.SetService("Renderer", renderer_);
    if (!renderer_->Create(width_, height_, depth_, window_, !windowed_, &environment)) {
      rendererAttempts_.push_back(std::string(library) + " (it could not start)");
      SwitchRenderer(nullptr);
      return nullptr;
    }
  }
  dispatcher_.Dispatch(AppCommand{command_type::RendererSwitched, 0, 0, ""});
  return renderer_;
}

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
