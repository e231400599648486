/*
 * Declares CSilentSound, an ISoundPlugin whose every method ignores its arguments and returns a
 * fixed value, and accessors for the single silent sound and silent music objects. Most calls
 * answer true or 0. The getters for sounds and reasons answer null. IsChannelPaused and
 * IsChannelMuted answer 1, and IsPlaying answers false. Only the service pointer refers to real
 * storage, the service_ member.
 */
#pragma once
// The built-in sound and music objects, installed when no sound or music
// library can be used. They play nothing and answer every call with a safe
// value: sound "succeeds", a free channel is always channel 0, nothing is
// reported playing.
#include <initializer_list>

#include "app/PluginInterfaces.h"
#include "app/SoundInterface.h"

namespace corvane {

// Also a base for test doubles that override only what they watch.
class CSilentSound : public ISoundPlugin {
 public:
  void SetMasterVolume(int) override {}
  bool Init(IEnvironment*, platform::Window*, int) override { return true; }
  bool Release() override { return true; }
  void HaltAll() override {}
  bool PauseAll() override { return true; }
  bool SetChannelVolume(int, int) override { return true; }
  int GetChannelVolume(int) override { return 0; }
  // These three range operations report that 0 channels of first..last were affected, whatever the
  // range.
  int FadeOutChannels(int, int, int) override { return 0; }
  int ExpireChannels(int, int, int) override { return 0; }
  int GroupChannels(int, int, int) override { return 0; }
  // PlayPositioned and PlayStereo answer false, meaning nothing started. Play, PlayOnChannel,
  // PlayInGroup, PlayWithSettings and PlayAt answer true instead.
  bool PlayPositioned(SoundHandle*, int, int, int, int, int, int, int) override { return false; }
  bool PlayStereo(SoundHandle*, int, int, int, int, int, int) override { return false; }
  // Writes 0 through each out-pointer that is not null and skips the null ones. The call answers
  // true even when all four pointers are null.
  bool GetChannelCounts(int, int, int, int* playing, int* paused, int* fading, int* inGroup) override {
    for (int* count : {playing, paused, fading, inGroup}) {
      if (count) *count = 0;
    }
    return true;
  }
  bool HaltChannel(int) override { return true; }
  bool SetChannelPanning(int, int, int) override { return true; }
  bool SetChannelPosition(int, int, int) override { return true; }
  bool PauseChannel(int) override { return true; }
  // Returns channel 0 rather than -1, so a caller that asks for a free channel always gets one.
  int FindFreeChannel() override { return 0; }
  bool Play(SoundHandle*, int) override { return true; }
  bool PlayOnChannel(SoundHandle*, int, int, int, int, int, int) override { return true; }
  bool ResumeChannel(int) override { return true; }
  bool FadeOutChannel(int, int) override { return true; }
  bool PlayInGroup(SoundHandle*, int, int, int, int) override { return true; }
  bool HaltGroup(int) override { return true; }
  bool PauseGroup(int) override { return true; }
  bool ResumeAll() override { return true; }
  bool ClearChannelEffects(int) override { return true; }
  bool IsPlaying(int) override { return false; }
  void HaltSound(SoundHandle*) override {}
  void SetLogFlags(int) override {}
  bool ResumeGroup(int) override { return true; }
  bool ResetChannel(int) override { return true; }
  bool SetReverseStereo(int, bool) override { return true; }
  // Every channel reports 1 here, which means paused, and IsChannelMuted does the same for muted.
  int IsChannelPaused(int) override { return 1; }
  int IsChannelMuted(int) override { return 1; }
  bool SetChannelDistance(int, int) override { return true; }
  int GetSoundVolume(SoundHandle*) override { return 0; }
  bool GroupChannel(int, int) override { return true; }
  bool FadeOutGroup(int, int) override { return true; }
  int GetGroupSize(int) override { return 0; }
  bool SetSoundVolume(SoundHandle*, int) override { return true; }
  int GetSoundLength(SoundHandle*) override { return 0; }
  int CountPlaying(SoundHandle*) override { return 0; }
  bool ExpireChannel(int, int) override { return true; }
  // Returns null because no channel holds a sound.
  SoundHandle* GetChannelSound(int) override { return nullptr; }
  bool SetGroupVolume(int, int) override { return true; }
  bool SetGroupPanning(int, int) override { return true; }
  int GetChannelFading(int) override { return 0; }
  bool ResetAll() override { return true; }
  bool SetVolumeRange(int, int, int) override { return true; }
  bool SetChannelMix(int, int, int, int, int, int) override { return true; }
  bool PlayWithSettings(SoundHandle*, int, int, int, int, int, int, int, int, bool, int, int) override { return true; }
  bool PauseSound(SoundHandle*) override { return true; }
  bool ResumeSound(SoundHandle*) override { return true; }
  bool UngroupChannel(int) override { return true; }
  bool CrossFade(int, SoundHandle*, int, int, int) override { return true; }
  bool PlayAt(SoundHandle*, int, int, int) override { return true; }
  // Returns the address of the member service_. That object is separate from the plugin itself and
  // lives exactly as long as this instance.
  IService* GetService() override { return &service_; }
  // Returns null because no failed device open is ever reported.
  const char* GetNoDeviceReason() override { return nullptr; }

 private:
  SoundServicePart service_;
};

// One process-wide instance of each.
ISoundPlugin& SilentSound();
// Both accessors return a reference to a function-local static, so each call yields the same
// object.
IMusicPlugin& SilentMusic();

}  // namespace corvane
