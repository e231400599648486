// Starting sounds, and the operations on everything that plays one sound.
#include <SDL_mixer.h>

#include <algorithm>

#include "base/Log.h"
#include "plugins/mixer/MixerUnits.h"
#include "plugins/sound/SoundPlugin.h"

namespace corvane {

// Removing all effects first keeps an earlier playback's panning, position or reversal from
// carrying over to this channel. A position (non-zero angle or distance) takes precedence over
// left and right levels, and panning is applied only when a level differs from 100.
void CSoundPlugin::ApplyMix(int channel, const PlaySettings& settings) {
  Mix_UnregisterAllEffects(channel);
  Mix_Volume(channel, ToMixVolume(settings.volume));
  if (settings.angle != 0 || settings.distance != 0) {
    // C++ % keeps the sign, so -90 stays -90 and 450 becomes 90. The distance is clamped into a
    // byte's range, so 300 becomes 255.
    Mix_SetPosition(channel, static_cast<Sint16>(settings.angle % 360),
                    static_cast<Uint8>(std::clamp(settings.distance, 0, 255)));
  } else if (settings.left != 100 || settings.right != 100) {
    Mix_SetPanning(channel, ToPanLevel(settings.left), ToPanLevel(settings.right));
  }
  if (settings.reverseStereo) Mix_SetReverseStereo(channel, 1);
}

// Returns the channel that SDL_mixer reports, or -1 when the device is closed, the handle is not
// one of this library's sounds, or the channel is invalid. A -1 from FindFreeChannel when every
// channel is busy fails the same IsChannel check as a bad explicit number.
int CSoundPlugin::Start(SoundHandle* sound, const PlaySettings& settings) {
  Mix_Chunk* chunk = ChunkOf(sound);
  if (!open_ || !chunk) return -1;
  const int channel = settings.channel == -1 ? FindFreeChannel() : settings.channel;
  if (!IsChannel(channel)) return -1;
  // The mix is set before the chunk starts, so playback begins at the requested volume and
  // position.
  ApplyMix(channel, settings);
  const int ticks = ToTicks(settings.maxMs);
  const int started = settings.fadeInMs > 0
                          ? Mix_FadeInChannelTimed(channel, chunk, settings.loops, settings.fadeInMs, ticks)
                          : Mix_PlayChannelTimed(channel, chunk, settings.loops, ticks);
  if (started < 0) {
    LogWarning("SoundPlugin::Play channel %d: %s", channel, Mix_GetError());
    return -1;
  }
  // A tag below zero leaves the channel's existing group unchanged.
  if (settings.tag >= 0) tags_[static_cast<size_t>(started)] = settings.tag;
  return started;
}

bool CSoundPlugin::Play(SoundHandle* sound, int flags) {
  PlaySettings settings;
  // Only the loop flag is read; -1 makes SDL_mixer repeat the sound until it is halted.
  settings.loops = (flags & play_flags::Loop) ? -1 : 0;
  return Start(sound, settings) >= 0;
}

bool CSoundPlugin::PlayOnChannel(SoundHandle* sound, int channel, int loops, int volume, int panning,
                                 int fadeInMs, int maxMs) {
  PlaySettings settings;
  settings.channel = channel;
  settings.loops = loops;
  settings.volume = volume;
  // The single panning value becomes two levels, which ApplyMix uses only if one of them is not
  // 100.
  settings.left = LeftLevelFor(panning);
  settings.right = RightLevelFor(panning);
  settings.fadeInMs = fadeInMs;
  settings.maxMs = maxMs;
  return Start(sound, settings) >= 0;
}

bool CSoundPlugin::PlayPositioned(SoundHandle* sound, int channel, int loops, int volume, int angle, int distance,
                                  int fadeInMs, int maxMs) {
  PlaySettings settings;
  settings.channel = channel;
  settings.loops = loops;
  settings.volume = volume;
  settings.angle = angle;
  settings.distance = distance;
  settings.fadeInMs = fadeInMs;
  settings.maxMs = maxMs;
  return Start(sound, settings) >= 0;
}

bool CSoundPlugin::PlayStereo(SoundHandle* sound, int channel, int loops, int volume, int left, int right,
                              int maxMs) {
  PlaySettings settings;
  settings.channel = channel;
  settings.loops = loops;
  settings.volume = volume;
  settings.left = left;
  settings.right = right;
  settings.maxMs = maxMs;
  return Start(sound, settings) >= 0;
}

bool CSoundPlugin::PlayInGroup(SoundHandle* sound, int tag, int loops, int volume, int panning) {
  for (int channel : GroupMembers(tag)) {
    // The first member that is not playing gets the sound. A paused channel counts as playing, and
    // an empty group or a full group returns false.
    if (!Mix_Playing(channel)) return PlayOnChannel(sound, channel, loops, volume, panning, 0, 0);
  }
  return false;
}

bool CSoundPlugin::PlayWithSettings(SoundHandle* sound, int channel, int tag, int loops, int volume, int left,
                                    int right, int angle, int distance, bool reverseStereo, int fadeInMs,
                                    int maxMs) {
  // Aggregate initialization follows PlaySettings' field order, so reordering those fields would
  // silently swap arguments here.
  return Start(sound, PlaySettings{channel, tag, loops, volume, left, right, angle, distance, reverseStereo,
                                   fadeInMs, maxMs}) >= 0;
}

bool CSoundPlugin::PlayAt(SoundHandle* sound, int angle, int distance, int volume) {
  PlaySettings settings;
  settings.volume = volume;
  settings.angle = angle;
  settings.distance = distance;
  return Start(sound, settings) >= 0;
}

bool CSoundPlugin::CrossFade(int fromChannel, SoundHandle* sound, int toChannel, int milliseconds, int volume) {
  // Checked before the fade starts, so an unusable sound leaves the old channel playing.
  if (!ChunkOf(sound)) return false;
  FadeOutChannel(fromChannel, milliseconds);
  PlaySettings settings;
  settings.channel = toChannel;
  settings.volume = volume;
  settings.fadeInMs = milliseconds;
  return Start(sound, settings) >= 0;
}

std::vector<int> CSoundPlugin::ChannelsPlaying(SoundHandle* sound) const {
  std::vector<int> channels;
  Mix_Chunk* chunk = ChunkOf(sound);
  // A null chunk ends the loop at once, giving an empty list. Paused channels are included because
  // Mix_Playing reports them.
  for (int channel = 0; chunk && channel < channelCount_; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) channels.push_back(channel);
  }
  return channels;
}

void CSoundPlugin::HaltSound(SoundHandle* sound) {
  for (int channel : ChannelsPlaying(sound)) Mix_HaltChannel(channel);
}

bool CSoundPlugin::PauseSound(SoundHandle* sound) {
  for (int channel : ChannelsPlaying(sound)) Mix_Pause(channel);
  // Reports whether the handle belongs to this library, not whether any channel was paused.
  return ChunkOf(sound) != nullptr;
}

bool CSoundPlugin::ResumeSound(SoundHandle* sound) {
  for (int channel : ChannelsPlaying(sound)) Mix_Resume(channel);
  return ChunkOf(sound) != nullptr;
}

int CSoundPlugin::CountPlaying(SoundHandle* sound) { return static_cast<int>(ChannelsPlaying(sound).size()); }

SoundHandle* CSoundPlugin::GetChannelSound(int channel) {
  return IsChannel(channel) && Mix_Playing(channel) ? HandleOf(Mix_GetChunk(channel)) : nullptr;
}

int CSoundPlugin::GetSoundVolume(SoundHandle* sound) {
  Mix_Chunk* chunk = ChunkOf(sound);
  // Passing -1 to Mix_VolumeChunk queries the volume without changing it.
  return chunk ? FromMixVolume(Mix_VolumeChunk(chunk, -1)) : 0;
}

bool CSoundPlugin::SetSoundVolume(SoundHandle* sound, int percent) {
  Mix_Chunk* chunk = ChunkOf(sound);
  // The volume belongs to the chunk, so it affects every channel that plays it.
  if (chunk) Mix_VolumeChunk(chunk, ToMixVolume(percent));
  return chunk != nullptr;
}

int CSoundPlugin::GetSoundLength(SoundHandle* sound) {
  Mix_Chunk* chunk = ChunkOf(sound);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels)) return 0;
  // For 44100 Hz stereo 16-bit audio this is 44100 × 2 × 2 = 176400, so an alen of 529200 bytes
  // gives 3000 ms. The 64-bit products keep 1000 × alen from overflowing.
  const long long bytesPerSecond = 1LL * frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return bytesPerSecond > 0 ? static_cast<int>(1000LL * chunk->alen / bytesPerSecond) : 0;
}

}  // namespace corvane
