#pragma once
// What the framework and the game call on the sound object: the built-in
// silent object or the one a sound library's GetInterface() returns. Both
// sides are built from this declaration, so the order of the operations is
// the contract: new operations go at the end.
//
// Units: volumes are percent (0..100), panning runs from -100 (left) to 100
// (right), per-side levels are percent, angles are degrees (0 in front,
// clockwise), distances run from 0 (near) to 255 (far), times are
// milliseconds (0 or negative: no limit). A channel of -1 means "every
// channel" for the controls and "any free channel" for playback. A group tag
// of -1 means every channel.
#include "assets/AssetManager.h"
#include "base/Service.h"

namespace platform {
class Window;
}

namespace corvane {

class IEnvironment;

// What the sound library attaches to each Sound asset; its contents are the
// library's own. Game code takes it from the asset's attachment.
class SoundHandle : public AssetHolder {
 protected:
  SoundHandle() = default;
};

// The part of the sound object that is registered as the service "Sound".
class SoundServicePart final : public IService {};

namespace play_flags {
constexpr int Loop = 1;  // repeat until halted
}  // namespace play_flags

class ISoundPlugin {
 public:
  virtual ~ISoundPlugin() = default;                                            // 0
  virtual void SetMasterVolume(int percent) = 0;                                // 1
  // channels: how many mixing channels to open. False: the silent object is
  // installed instead.
  virtual bool Init(IEnvironment* environment, platform::Window* window, int channels) = 0;  // 2
  virtual bool Release() = 0;                                                   // 3
  virtual void HaltAll() = 0;                                                   // 4
  virtual bool PauseAll() = 0;                                                  // 5
  virtual bool SetChannelVolume(int channel, int percent) = 0;                  // 6
  virtual int GetChannelVolume(int channel) = 0;                                // 7
  // The next three return how many channels of first..last they affected.
  virtual int FadeOutChannels(int first, int last, int milliseconds) = 0;      // 8
  virtual int ExpireChannels(int first, int last, int milliseconds) = 0;       // 9
  virtual int GroupChannels(int first, int last, int tag) = 0;                 // 10
  // Plays from a direction and distance; false when nothing started.
  virtual bool PlayPositioned(SoundHandle* sound, int channel, int loops, int volume, int angle, int distance,
                              int fadeInMs, int maxMs) = 0;                     // 11
  // Plays with separate left and right levels; false when nothing started.
  virtual bool PlayStereo(SoundHandle* sound, int channel, int loops, int volume, int left, int right,
                          int maxMs) = 0;                                       // 12
  // Over channels first..last: how many play, are paused, are fading, and
  // belong to the group tag.
  virtual bool GetChannelCounts(int first, int last, int tag, int* playing, int* paused, int* fading,
                                int* inGroup) = 0;                              // 13
  virtual bool HaltChannel(int channel) = 0;                                    // 14
  virtual bool SetChannelPanning(int channel, int left, int right) = 0;         // 15
  virtual bool SetChannelPosition(int channel, int angle, int distance) = 0;    // 16
  virtual bool PauseChannel(int channel) = 0;                                   // 17
  // The first channel that plays nothing, or -1.
  virtual int FindFreeChannel() = 0;                                            // 18
  // Fire and forget on any free channel; flags from play_flags.
  virtual bool Play(SoundHandle* sound, int flags) = 0;                         // 19
  // loops: extra repetitions (-1 forever); maxMs: stop after that long.
  virtual bool PlayOnChannel(SoundHandle* sound, int channel, int loops, int volume, int panning, int fadeInMs,
                             int maxMs) = 0;                                    // 20
  virtual bool ResumeChannel(int channel) = 0;                                  // 21
  virtual bool FadeOutChannel(int channel, int milliseconds) = 0;               // 22
  // Plays on a free channel of the group tag.
  virtual bool PlayInGroup(SoundHandle* sound, int tag, int loops, int volume, int panning) = 0;  // 23
  virtual bool HaltGroup(int tag) = 0;                                          // 24
  virtual bool PauseGroup(int tag) = 0;                                         // 25
  virtual bool ResumeAll() = 0;                                                 // 26
  // Back to the centre, near and unreversed.
  virtual bool ClearChannelEffects(int channel) = 0;                            // 27
  // True while the channel plays (paused counts as playing).
  virtual bool IsPlaying(int channel) = 0;                                      // 28
  // Halts every channel that plays the sound.
  virtual void HaltSound(SoundHandle* sound) = 0;                               // 29
  // The library's own log flags (log_flags).
  virtual void SetLogFlags(int flags) = 0;                                      // 30
  virtual bool ResumeGroup(int tag) = 0;                                        // 31
  // Volume 100, no effects, no group.
  virtual bool ResetChannel(int channel) = 0;                                   // 32
  virtual bool SetReverseStereo(int channel, bool reverse) = 0;                 // 33
  // 1 when the channel is paused (the silent object reports every channel so).
  virtual int IsChannelPaused(int channel) = 0;                                 // 34
  // 1 when the channel's volume is 0 (the silent object reports every channel so).
  virtual int IsChannelMuted(int channel) = 0;                                  // 35
  virtual bool SetChannelDistance(int channel, int distance) = 0;               // 36
  virtual int GetSoundVolume(SoundHandle* sound) = 0;                           // 37
  virtual bool GroupChannel(int channel, int tag) = 0;                          // 38
  virtual bool FadeOutGroup(int tag, int milliseconds) = 0;                     // 39
  // How many channels belong to the group tag.
  virtual int GetGroupSize(int tag) = 0;                                        // 40
  // The volume the sound plays at on a channel at 100 percent.
  virtual bool SetSoundVolume(SoundHandle* sound, int percent) = 0;             // 41
  virtual int GetSoundLength(SoundHandle* sound) = 0;                           // 42
  // How many channels play the sound.
  virtual int CountPlaying(SoundHandle* sound) = 0;                             // 43
  virtual bool ExpireChannel(int channel, int milliseconds) = 0;                // 44
  // The sound a channel plays, or null.
  virtual SoundHandle* GetChannelSound(int channel) = 0;                        // 45
  virtual bool SetGroupVolume(int tag, int percent) = 0;                        // 46
  virtual bool SetGroupPanning(int tag, int panning) = 0;                       // 47
  // 0 not fading, 1 fading out, 2 fading in.
  virtual int GetChannelFading(int channel) = 0;                                // 48
  // ResetChannel on every channel, after halting them.
  virtual bool ResetAll() = 0;                                                  // 49
  virtual bool SetVolumeRange(int first, int last, int percent) = 0;            // 50
  virtual bool SetChannelMix(int channel, int volume, int left, int right, int angle, int distance) = 0;  // 51
  // Every playback setting at once; tag >= 0 also puts the channel in that group.
  virtual bool PlayWithSettings(SoundHandle* sound, int channel, int tag, int loops, int volume, int left,
                                int right, int angle, int distance, bool reverseStereo, int fadeInMs,
                                int maxMs) = 0;                                 // 52
  virtual bool PauseSound(SoundHandle* sound) = 0;                              // 53
  virtual bool ResumeSound(SoundHandle* sound) = 0;                             // 54
  virtual bool UngroupChannel(int channel) = 0;                                 // 55
  // Fades fromChannel out while the sound fades in on toChannel.
  virtual bool CrossFade(int fromChannel, SoundHandle* sound, int toChannel, int milliseconds,
                         int volume) = 0;                                       // 56
  // Fire and forget from a direction and distance on any free channel.
  virtual bool PlayAt(SoundHandle* sound, int angle, int distance, int volume) = 0;  // 57

  // The part registered as the service "Sound".
  virtual IService* GetService() = 0;                                           // 58
  // After an Init that failed because no audio device could be opened: why,
  // in the audio system's words. The library logs nothing then; the program
  // says once that sound is off. Null after any other Init.
  virtual const char* GetNoDeviceReason() = 0;                                  // 59
};

}  // namespace corvane
