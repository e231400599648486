// Switching the sound and music plug-ins. When no library can be used the
// built-in silent objects answer every call; a library that finds no audio
// device turns sound off for the rest of the run.
#include "app/Environment.h"
#include "app/TesselApp2d.h"
#include "base/Log.h"
#include "platform/Window.h"

namespace corvane {
namespace {
constexpr int SoundChannels = 16;
}  // namespace

ISoundPlugin* CTesselApp2d::SwitchSound(const char* file) {
  IEnvironment& environment = ProgramEnvironment();
  ISoundPlugin* sound = sound_.Switch(
      audioOff_.empty() ? file : nullptr,
      {.announce = [this](const char* name) { console_.Print("SwitchSound %s", name ? name : "(null)"); },
       .start = [&](ISoundPlugin& plugin) { return plugin.Init(&environment, window_, SoundChannels); },
       .startFailed = [this](const char*, ISoundPlugin& plugin) { NoteMissingAudioDevice(plugin.GetNoDeviceReason()); },
       .emptied =
           [this] {
             if (window_) platform::InvalidateWindow(window_);
           }});
  dispatcher_.Dispatch(AppCommand{command_type::SoundSwitched, 0, 0, ""});
  return sound;
}

IMusicPlugin* CTesselApp2d::SwitchMusic(const char* file) {
  IEnvironment& environment = ProgramEnvironment();
  IMusicPlugin* music = music_.Switch(
      audioOff_.empty() ? file : nullptr,
      {.announce = [this](const char* name) { console_.Print("SwitchMusic %s", name ? name : "(null)"); },
       .start = [&](IMusicPlugin& plugin) { return plugin.Init(&environment, window_); },
       .startFailed =
           [this](const char*, IMusicPlugin& plugin) { NoteMissingAudioDevice(plugin.GetNoDeviceReason()); }});
  dispatcher_.Dispatch(AppCommand{command_type::MusicSwitched, 0, 0, ""});
  return music;
}

void CTesselApp2d::NoteMissingAudioDevice(const char* reason) {
  if (!reason) return;
  audioOff_ = reason;
  LogWarning("Sound is off: no audio device (%s)", reason);
}

}  // namespace corvane
