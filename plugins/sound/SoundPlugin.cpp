// The sound library: opens the audio device, attaches the sounds of the
// asset project and hands out its one object.
#include "plugins/sound/SoundPlugin.h"

#include <SDL_mixer.h>

#include "app/PluginInterfaces.h"
#include "base/Log.h"
#include "base/PluginExports.h"
#include "plugins/mixer/MixerDevice.h"
#include "plugins/mixer/MixerUnits.h"

namespace corvane {

namespace {

constexpr int DefaultChannelCount = 16;

}  // namespace

CSoundPlugin::~CSoundPlugin() { Release(); }

bool CSoundPlugin::Init(IEnvironment* environment, platform::Window* window, int channels) {
  (void)window;
  Release();
  noDevice_ = OpenMixer();
  if (!noDevice_.empty()) return false;
  open_ = true;
  channelCount_ = Mix_AllocateChannels(channels > 0 ? channels : DefaultChannelCount);
  tags_.assign(static_cast<size_t>(channelCount_), -1);
  ResetChannel(-1);
  AttachSounds(environment);
  LimitMix(&limiter_);
  LogInfo("SoundPlugin::Init %d channels, %zu sounds", channelCount_, sounds_.size());
  return true;
}

bool CSoundPlugin::Release() {
  if (!open_) return true;
  Mix_HaltChannel(-1);
  LimitMix(nullptr);
  DetachSounds();
  CloseMixer();
  open_ = false;
  channelCount_ = 0;
  tags_.clear();
  return true;
}

void CSoundPlugin::SetMasterVolume(int percent) {
  if (open_) Mix_MasterVolume(ToMixVolume(percent));
}

void CSoundPlugin::SetLogFlags(int flags) { ModuleLogSettings().flags = flags; }

}  // namespace corvane

namespace {

// Built when the library is loaded, deleted when it is unloaded.
corvane::CSoundPlugin plugin;

}  // namespace

CORVANE_PLUGIN_EXPORTS(static_cast<corvane::ISoundPlugin*>(&plugin), corvane::SoundInterfaceType)
