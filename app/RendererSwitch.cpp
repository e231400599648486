// Switching the renderer, and between the accelerated and the software one.
#include "app/Environment.h"
#include "app/RendererLibraries.h"
#include "app/TesselApp2d.h"
#include "platform/Window.h"
#include "render/common/IRenderer2d.h"

namespace corvane {

// The return value is whatever renderer_.Switch gives. ToggleAcceleration treats a null result as
// a failed start of the accelerated renderer.
IRenderer2d* CTesselApp2d::SwitchRenderer(const char* file) {
  consoleFont_ = nullptr;  // made by the renderer that goes
  missingSections_.clear();  // the next renderer attaches the sections anew
  IEnvironment& environment = ProgramEnvironment();
  IRenderer2d* renderer = renderer_.Switch(
      file, {.announce = [this](const char* name) { console_.Print("SwitchRenderer %s", name ? name : "(null)"); },
             .start =
                 [&](IRenderer2d& created) {
                   // Full screen is requested exactly when windowed_ is false. The [&] capture
                   // also covers the local reference environment.
                   return created.Create(width_, height_, depth_, window_, !windowed_, &environment);
                 },
             .loadFailed =
                 [this](const char* library, const std::string& why) {
                   // Each failed load appends an entry such as "render_gl.so (reason)". This
                   // function never clears the list, so entries pile up across switches.
                   rendererAttempts_.push_back(std::string(library) + " (" + why + ")");
                 },
             .startFailed =
                 [this](const char* library, IRenderer2d&) {
                   rendererAttempts_.push_back(std::string(library) + " (it could not start)");
                 },
             .emptied =
                 [this] {
                   if (window_) platform::InvalidateWindow(window_);
                 }});
  // RendererSwitched is dispatched after every switch, whether or not a renderer came up.
  dispatcher_.Dispatch(AppCommand{command_type::RendererSwitched, 0, 0, ""});
  return renderer;
}

bool CTesselApp2d::ToggleAcceleration(bool on) {
  // Asking for the current mode does nothing and reports success.
  if (on == accelerated_) return true;
  accelerated_ = on;
  if (!on) {
    SwitchRenderer(SoftwareRenderer);
    return true;
  }
  // If the accelerated renderer cannot start, the flag is cleared, the software renderer is loaded
  // instead and the call reports false.
  if (SwitchRenderer(AcceleratedRenderer)) return true;
  accelerated_ = false;
  SwitchRenderer(SoftwareRenderer);
  return false;
}

}  // namespace corvane
