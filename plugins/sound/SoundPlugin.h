#pragma once
// The sound library's one object: sixteen mixing channels over SDL_mixer, and
// a sound handle attached to every Sound asset whose file loads.
#include <memory>
#include <string>
#include <vector>

#include "app/SoundInterface.h"
#include "plugins/mixer/MixLimiter.h"

struct Mix_Chunk;

namespace corvane {

class CAssetManager;

// A loaded sound, as attached to its asset.
class ChunkHandle final : public SoundHandle {
 public:
  explicit ChunkHandle(Mix_Chunk* chunk) : chunk(chunk) {}
  ~ChunkHandle() override;
  ChunkHandle(const ChunkHandle&) = delete;
  ChunkHandle& operator=(const ChunkHandle&) = delete;

  Mix_Chunk* const chunk;
};

// Everything a playback can set; the play operations fill in their part.
struct PlaySettings {
  int channel = -1;  // -1: the first free channel
  int tag = -1;      // >= 0: the channel joins that group
  int loops = 0;
  int volume = 100;
  int left = 100, right = 100;
  int angle = 0, distance = 0;
  bool reverseStereo = false;
  int fadeInMs = 0;
  int maxMs = 0;
};

class CSoundPlugin final : public ISoundPlugin {
 public:
  ~CSoundPlugin() override;

  void SetMasterVolume(int percent) override;
  bool Init(IEnvironment* environment, platform::Window* window, int channels) override;
  bool Release() override;
  void HaltAll() override;
  bool PauseAll() override;
  bool SetChannelVolume(int channel, int percent) override;
  int GetChannelVolume(int channel) override;
  int FadeOutChannels(int first, int last, int milliseconds) override;
  int ExpireChannels(int first, int last, int milliseconds) override;
  int GroupChannels(int first, int last, int tag) override;
  bool PlayPositioned(SoundHandle* sound, int channel, int loops, int volume, int angle, int distance,
                      int fadeInMs, int maxMs) override;
  bool PlayStereo(SoundHandle* sound, int channel, int loops, int volume, int left, int right,
                  int maxMs) override;
  bool GetChannelCounts(int first, int last, int tag, int* playing, int* paused, int* fading,
                        int* inGroup) override;
  bool HaltChannel(int channel) override;
  bool SetChannelPanning(int channel, int left, int right) override;
  bool SetChannelPosition(int channel, int angle, int distance) override;
  bool PauseChannel(int channel) override;
  int FindFreeChannel() override;
  bool Play(SoundHandle* sound, int flags) override;
  bool PlayOnChannel(SoundHandle* sound, int channel, int loops, int volume, int panning, int fadeInMs,
                     int maxMs) override;
  bool ResumeChannel(int channel) override;
  bool FadeOutChannel(int channel, int milliseconds) override;
  bool PlayInGroup(SoundHandle* sound, int tag, int loops, int volume, int panning) override;
  bool HaltGroup(int tag) override;
  bool PauseGroup(int tag) override;
  bool ResumeAll() override;
  bool ClearChannelEffects(int channel) override;
  bool IsPlaying(int channel) override;
  void HaltSound(SoundHandle* sound) override;
  void SetLogFlags(int flags) override;
  bool ResumeGroup(int tag) override;
  bool ResetChannel(int channel) override;
  bool SetReverseStereo(int channel, bool reverse) override;
  int IsChannelPaused(int channel) override;
  int IsChannelMuted(int channel) override;
  bool SetChannelDistance(int channel, int distance) override;
  int GetSoundVolume(SoundHandle* sound) override;
  bool GroupChannel(int channel, int tag) override;
  bool FadeOutGroup(int tag, int milliseconds) override;
  int GetGroupSize(int tag) override;
  bool SetSoundVolume(SoundHandle* sound, int percent) override;
  int GetSoundLength(SoundHandle* sound) override;
  int CountPlaying(SoundHandle* sound) override;
  bool ExpireChannel(int channel, int milliseconds) override;
  SoundHandle* GetChannelSound(int channel) override;
  bool SetGroupVolume(int tag, int percent) override;
  bool SetGroupPanning(int tag, int panning) override;
  int GetChannelFading(int channel) override;
  bool ResetAll() override;
  bool SetVolumeRange(int first, int last, int percent) override;
  bool SetChannelMix(int channel, int volume, int left, int right, int angle, int distance) override;
  bool PlayWithSettings(SoundHandle* sound, int channel, int tag, int loops, int volume, int left, int right,
                        int angle, int distance, bool reverseStereo, int fadeInMs, int maxMs) override;
  bool PauseSound(SoundHandle* sound) override;
  bool ResumeSound(SoundHandle* sound) override;
  bool UngroupChannel(int channel) override;
  bool CrossFade(int fromChannel, SoundHandle* sound, int toChannel, int milliseconds, int volume) override;
  bool PlayAt(SoundHandle* sound, int angle, int distance, int volume) override;
  IService* GetService() override { return &service_; }
  const char* GetNoDeviceReason() override { return noDevice_.empty() ? nullptr : noDevice_.c_str(); }

 private:
  // Asset handling (SoundAssets.cpp).
  void AttachSounds(IEnvironment* environment);
  void DetachSounds();
  // The chunk of one of this library's sounds; null for anything else.
  Mix_Chunk* ChunkOf(SoundHandle* sound) const;
  SoundHandle* HandleOf(const Mix_Chunk* chunk) const;

  // Playback (SoundPlayback.cpp): the channel it started on, or -1.
  int Start(SoundHandle* sound, const PlaySettings& settings);

  // Channel selection (SoundChannels.cpp). The channel itself, or every
  // channel for -1; nothing for a channel that does not exist.
  std::vector<int> Channels(int channel) const;
  // The existing channels of first..last.
  std::vector<int> ChannelRange(int first, int last) const;
  // The channels of a group; every channel for -1.
  std::vector<int> GroupMembers(int tag) const;
  // The channels that play the sound.
  std::vector<int> ChannelsPlaying(SoundHandle* sound) const;
  bool IsChannel(int channel) const { return channel >= 0 && channel < channelCount_; }
  void ApplyMix(int channel, const PlaySettings& settings);

  SoundServicePart service_;
  // Keeps the loudest moments of the mix below full scale: the peaks 1 dB
  // under it, the gain gliding down over 2 ms ahead of a peak and back up
  // over about 150 ms.
  MixLimiter limiter_{0.89f, 0.002, 0.15};
  bool open_ = false;
  std::string noDevice_;  // why the last Init could not open the device
  int channelCount_ = 0;
  std::vector<int> tags_;  // the group of each channel, -1 for none
  CAssetManager* assets_ = nullptr;
  std::vector<std::unique_ptr<ChunkHandle>> sounds_;
};

}  // namespace corvane
