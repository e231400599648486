// Loading and switching the sound and music plug-ins. When no library can
// be used the built-in silent objects answer every call.
#include "app/Environment.h"
#include "app/PluginLibrary.h"
#include "app/SilentPlugins.h"
#include "app/TesselApp2d.h"
#include "base/Log.h"
#include "platform/Window.h"

namespace corvane {
namespace {
constexpr int SoundChannels = 16;
}  // namespace

// Once audioOff_ holds a reason, every request is turned into the silent object. The current
// plug-in is always released, unregistered and unloaded before anything new loads. A failed load
// or Init recurses with null, which always ends in the silent branch, so the recursion is one
// level deep.
ISoundPlugin* CTesselApp2d::SwitchSound(const char* file) {
  if (!audioOff_.empty()) file = nullptr;
  console_.Print("SwitchSound %s", file ? file : "(null)");
  IEnvironment& environment = ProgramEnvironment();
  if (sound_) sound_->Release();
  environment.RemoveService("Sound");
  sound_ = nullptr;
  nullSound_ = false;
  UnloadPlugin(&soundModule_);

  if (!file) {
    sound_ = &SilentSound();
    nullSound_ = true;
    // The window is invalidated when sound turns silent, so it gets repainted.
    if (window_) platform::InvalidateWindow(window_);
    environment.SetService("Sound", sound_->GetService());
    dispatcher_.Dispatch(AppCommand{command_type::SoundSwitched, 0, 0, ""});
    return sound_;
  }
  sound_ = static_cast<ISoundPlugin*>(LoadPluginObject(file, SoundInterfaceType, &soundModule_));
  if (!sound_) return SwitchSound(nullptr);
  // The service is registered before Init, so if Init fails, the recursive call removes it again.
  environment.SetService("Sound", sound_->GetService());
  if (!sound_->Init(&environment, window_, SoundChannels)) {
    NoteMissingAudioDevice(sound_->GetNoDeviceReason());
    return SwitchSound(nullptr);
  }
  dispatcher_.Dispatch(AppCommand{command_type::SoundSwitched, 0, 0, ""});
  return sound_;
}

// Music works like sound, except that the silent object itself is registered as the service. Both
// branches also share the single MusicSwitched dispatch at the end.
IMusicPlugin* CTesselApp2d::SwitchMusic(const char* file) {
  if (!audioOff_.empty()) file = nullptr;
  console_.Print("SwitchMusic %s", file ? file : "(null)");
  IEnvironment& environment = ProgramEnvironment();
  if (music_) music_->Release();
  environment.RemoveService("Music");
  music_ = nullptr;
  nullMusic_ = false;
  UnloadPlugin(&musicModule_);

  if (!file) {
    music_ = &SilentMusic();
    nullMusic_ = true;
    environment.SetService("Music", music_);
  } else {
    music_ = static_cast<IMusicPlugin*>(LoadPluginObject(file, MusicInterfaceType, &musicModule_));
    if (!music_) return SwitchMusic(nullptr);
    environment.SetService("Music", music_);
    if (!music_->Init(&environment, window_)) {
      NoteMissingAudioDevice(music_->GetNoDeviceReason());
      return SwitchMusic(nullptr);
    }
  }
  dispatcher_.Dispatch(AppCommand{command_type::MusicSwitched, 0, 0, ""});
  return music_;
}

void CTesselApp2d::NoteMissingAudioDevice(const char* reason) {
  // A null reason leaves audioOff_ untouched, so later switches may still try loading libraries.
  if (!reason) return;
  audioOff_ = reason;
  LogWarning("Sound is off: no audio device (%s)", reason);
}

// Both plug-ins are released and both services removed, with no silent fallback installed. sound_
// and music_ are left null and nothing is announced.
void CTesselApp2d::ReleaseAudio() {
  IEnvironment& environment = ProgramEnvironment();
  if (sound_) sound_->Release();
  environment.RemoveService("Sound");
  sound_ = nullptr;
  UnloadPlugin(&soundModule_);
  if (music_) music_->Release();
  environment.RemoveService("Music");
  music_ = nullptr;
  UnloadPlugin(&musicModule_);
}

}  // namespace corvane
