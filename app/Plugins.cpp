// Loading and switching the renderer plug-in.
#include <strings.h>

#include "app/Environment.h"
#include "app/TesselApp2d.h"
#include "app/log/Log.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "render/common/IRenderer2d.h"

namespace corvane {
namespace {

constexpr const char* AcceleratedRenderer = "render_gl.so";
constexpr const char* SoftwareRenderer = "render_soft.so";

using GetInterfaceFunction = void* (*)();
using GetInterfaceTypeFunction = int (*)();

}  // namespace

const char* RendererLibraryFor(const char* file) {
  // Configurations and typed console lines written for the original
  // renderers keep working.
  if (strcasecmp(file, "render_d3d8.dll") == 0) return AcceleratedRenderer;
  if (strcasecmp(file, "render_ddraw.dll") == 0) return SoftwareRenderer;
  return file;
}

void CTesselApp2d::LoadPlugins() {
  if (accelerated_ && !SwitchRenderer(AcceleratedRenderer)) accelerated_ = false;
  if (!accelerated_ && !SwitchRenderer(SoftwareRenderer)) return;
}

IRenderer2d* CTesselApp2d::SwitchRenderer(const char* file) {
  console_.Print("SwitchRenderer %s", file ? file : "(null)");
  IEnvironment& environment = IEnvironment::Instance();
  environment.RemoveService("Renderer");
  if (renderer_) renderer_->Destroy();
  renderer_ = nullptr;
  consoleFont_ = nullptr;
  if (rendererModule_) platform::FreeLibrary(rendererModule_);
  rendererModule_ = nullptr;

  if (!file) {
    if (window_) platform::InvalidateWindow(window_);
    dispatcher_.Dispatch(AppCommand{command_type::RendererSwitched, 0, 0, ""});
    return nullptr;
  }

  rendererModule_ = platform::LoadLibrary(RendererLibraryFor(file));
  if (rendererModule_) {
    auto getInterface =
        reinterpret_cast<GetInterfaceFunction>(platform::GetProcAddress(rendererModule_, "GetInterface"));
    auto getType =
        reinterpret_cast<GetInterfaceTypeFunction>(platform::GetProcAddress(rendererModule_, "GetInterfaceType"));
    // A library of another plug-in kind would be called through the wrong
    // interface: only a library that says it is a renderer is used.
    if (getInterface && getType && getType() == RendererInterfaceType)
      renderer_ = static_cast<IRenderer2d*>(getInterface());
    if (!renderer_) {
      platform::FreeLibrary(rendererModule_);
      rendererModule_ = nullptr;
    }
  }
  if (renderer_) {
    environment.SetService("Renderer", renderer_);
    if (!renderer_->Create(width_, height_, depth_, window_, !windowed_, &environment)) {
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
