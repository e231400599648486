// Loading the plug-ins at start: the configuration's choices (the shipped
// corvane.cfg, then an installed program's user one), then the
// accelerated renderer or else the software one, then the default sound,
// input and music libraries for what the configuration left silent or out.
#include "app/RendererLibraries.h"
#include "app/TesselApp2d.h"
#include "text/Strings.h"

namespace corvane {

void CTesselApp2d::LoadPlugins() {
  rendererAttempts_.clear();
  ReadConfiguration(MakeDataPath("corvane.cfg"));
  if (const std::string user = UserConfigPath("corvane.cfg"); !user.empty()) ReadConfiguration(user);
  if (accelerated_ && !SwitchRenderer(AcceleratedRenderer)) accelerated_ = false;
  if (!accelerated_ && !SwitchRenderer(SoftwareRenderer)) return;
  if (!sound_.IsLoaded()) SwitchSound("sound_plugin.so");
  if (!input_.IsLoaded()) SwitchInput("input_plugin.so");
  if (!music_.IsLoaded()) {
    SwitchMusic("music_plugin.so");
    if (!music_.IsLoaded()) SwitchMusic("ogg_music_plugin.so");
  }
}

}  // namespace corvane
