// The controls and queries of channels and channel groups. Groups are this
// library's own: a tag per channel.
#include <SDL_mixer.h>

#include <algorithm>
#include <initializer_list>

#include "plugins/mixer/MixerUnits.h"
#include "plugins/sound/SoundPlugin.h"

namespace corvane {

namespace {

// Applies the action to each channel; false when there were none.
template <typename Action>
bool ForChannels(const std::vector<int>& channels, Action action) {
  // The result only says whether any channel was selected. What the SDL_mixer calls return is
  // dropped, so an empty selection, such as an unknown channel, gives false.
  for (int channel : channels) action(channel);
  return !channels.empty();
}

}  // namespace

// -1 selects every channel, a valid number selects just that channel, and any other number selects
// none.
std::vector<int> CSoundPlugin::Channels(int channel) const {
  return channel == -1 ? ChannelRange(0, channelCount_ - 1)
                       : IsChannel(channel) ? std::vector<int>{channel} : std::vector<int>{};
}

// The range is clipped to the existing channels, so the tags_ index stays below channelCount_.
// With 8 channels, (-3, 20) gives 0..7 and (5, 2) gives none.
std::vector<int> CSoundPlugin::ChannelRange(int first, int last) const {
  std::vector<int> channels;
  for (int channel = std::max(first, 0); channel <= std::min(last, channelCount_ - 1); ++channel) {
    channels.push_back(channel);
  }
  return channels;
}

// Tag -1 selects every channel, not just the ungrouped ones, even though UngroupChannel sets the
// tag to -1; so GetGroupSize(-1) counts all channels.
std::vector<int> CSoundPlugin::GroupMembers(int tag) const {
  std::vector<int> channels;
  for (int channel = 0; channel < channelCount_; ++channel) {
    if (tag == -1 || tags_[static_cast<size_t>(channel)] == tag) channels.push_back(channel);
  }
  return channels;
}

int CSoundPlugin::FindFreeChannel() {
  for (int channel = 0; channel < channelCount_; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

// With -1 this is true when any channel plays; an invalid channel gives false.
bool CSoundPlugin::IsPlaying(int channel) {
  const std::vector<int> channels = Channels(channel);
  return std::any_of(channels.begin(), channels.end(), [](int c) { return Mix_Playing(c) != 0; });
}

// Invalid channels answer 0 without reaching SDL_mixer. Passing -1 to Mix_Volume only reads the
// volume, and a channel counts as muted at volume 0.
int CSoundPlugin::IsChannelPaused(int channel) { return IsChannel(channel) && Mix_Paused(channel) ? 1 : 0; }
int CSoundPlugin::IsChannelMuted(int channel) { return IsChannel(channel) && Mix_Volume(channel, -1) == 0 ? 1 : 0; }
int CSoundPlugin::GetChannelFading(int channel) { return IsChannel(channel) ? Mix_FadingChannel(channel) : 0; }

// FromMixVolume rounds to the nearest percent, so values survive a round trip. For example, 30%
// becomes 30*128/100 = 38, and 38 comes back as (3800+64)/128 = 30.
int CSoundPlugin::GetChannelVolume(int channel) {
  return IsChannel(channel) ? FromMixVolume(Mix_Volume(channel, -1)) : 0;
}

bool CSoundPlugin::GetChannelCounts(int first, int last, int tag, int* playing, int* paused, int* fading,
                                    int* inGroup) {
  // The counts are playing, paused, fading and in group, in the same order as the output pointers
  // below. Tag -1 counts every channel as in the group.
  int counts[4] = {};
  for (int channel : ChannelRange(first, last)) {
    counts[0] += Mix_Playing(channel) != 0;
    counts[1] += Mix_Paused(channel) != 0;
    counts[2] += Mix_FadingChannel(channel) != MIX_NO_FADING;
    counts[3] += tag == -1 || tags_[static_cast<size_t>(channel)] == tag;
  }
  int index = 0;
  // Null output pointers are skipped, and the call gives true even for an empty range.
  for (int* out : {playing, paused, fading, inGroup}) {
    if (out) *out = counts[index];
    ++index;
  }
  return true;
}

void CSoundPlugin::HaltAll() { HaltChannel(-1); }
bool CSoundPlugin::PauseAll() { return PauseChannel(-1); }
bool CSoundPlugin::ResumeAll() { return ResumeChannel(-1); }

bool CSoundPlugin::HaltChannel(int channel) { return ForChannels(Channels(channel), Mix_HaltChannel); }
bool CSoundPlugin::PauseChannel(int channel) { return ForChannels(Channels(channel), Mix_Pause); }
bool CSoundPlugin::ResumeChannel(int channel) { return ForChannels(Channels(channel), Mix_Resume); }
bool CSoundPlugin::ClearChannelEffects(int channel) {
  return ForChannels(Channels(channel), Mix_UnregisterAllEffects);
}

// The milliseconds go to SDL_mixer unchanged here. ExpireChannel instead turns zero or negative
// values into -1, which means no time limit.
bool CSoundPlugin::FadeOutChannel(int channel, int milliseconds) {
  return ForChannels(Channels(channel), [milliseconds](int c) { Mix_FadeOutChannel(c, milliseconds); });
}

bool CSoundPlugin::ExpireChannel(int channel, int milliseconds) {
  return ForChannels(Channels(channel), [milliseconds](int c) { Mix_ExpireChannel(c, ToTicks(milliseconds)); });
}

bool CSoundPlugin::SetChannelVolume(int channel, int percent) {
  return ForChannels(Channels(channel), [percent](int c) { Mix_Volume(c, ToMixVolume(percent)); });
}

bool CSoundPlugin::SetChannelPanning(int channel, int left, int right) {
  return ForChannels(Channels(channel),
                     [left, right](int c) { Mix_SetPanning(c, ToPanLevel(left), ToPanLevel(right)); });
}

bool CSoundPlugin::SetChannelPosition(int channel, int angle, int distance) {
  return ForChannels(Channels(channel), [angle, distance](int c) {
    // The % keeps the sign, so -90 stays -90. Distance is clamped before narrowing to Uint8, so
    // 300 becomes 255 rather than wrapping around.
    Mix_SetPosition(c, static_cast<Sint16>(angle % 360), static_cast<Uint8>(std::clamp(distance, 0, 255)));
  });
}

bool CSoundPlugin::SetChannelDistance(int channel, int distance) {
  return ForChannels(Channels(channel),
                     [distance](int c) { Mix_SetDistance(c, static_cast<Uint8>(std::clamp(distance, 0, 255))); });
}

bool CSoundPlugin::SetReverseStereo(int channel, bool reverse) {
  return ForChannels(Channels(channel), [reverse](int c) { Mix_SetReverseStereo(c, reverse ? 1 : 0); });
}

bool CSoundPlugin::SetChannelMix(int channel, int volume, int left, int right, int angle, int distance) {
  const PlaySettings settings{channel, -1, 0, volume, left, right, angle, distance, false, 0, 0};
  // The settings are captured by reference, which holds because ForChannels runs the action before
  // this call returns.
  return ForChannels(Channels(channel), [this, &settings](int c) { ApplyMix(c, settings); });
}

bool CSoundPlugin::ResetChannel(int channel) {
  // Removes the channel's effects, restores full volume and takes it out of its group, without
  // stopping what plays. ResetAll halts everything first.
  return ForChannels(Channels(channel), [this](int c) {
    Mix_UnregisterAllEffects(c);
    Mix_Volume(c, MIX_MAX_VOLUME);
    tags_[static_cast<size_t>(c)] = -1;
  });
}

bool CSoundPlugin::ResetAll() {
  HaltAll();
  return ResetChannel(-1);
}

int CSoundPlugin::FadeOutChannels(int first, int last, int milliseconds) {
  int fading = 0;
  // Adds up Mix_FadeOutChannel's result for each channel, so the caller gets a count rather than
  // the bool that FadeOutChannel returns.
  for (int channel : ChannelRange(first, last)) fading += Mix_FadeOutChannel(channel, milliseconds);
  return fading;
}

int CSoundPlugin::ExpireChannels(int first, int last, int milliseconds) {
  int expiring = 0;
  for (int channel : ChannelRange(first, last)) {
    // Only channels that are playing are asked to expire, and what they return is added up.
    if (Mix_Playing(channel)) expiring += Mix_ExpireChannel(channel, ToTicks(milliseconds));
  }
  return expiring;
}

bool CSoundPlugin::SetVolumeRange(int first, int last, int percent) {
  return ForChannels(ChannelRange(first, last), [percent](int c) { Mix_Volume(c, ToMixVolume(percent)); });
}

int CSoundPlugin::GroupChannels(int first, int last, int tag) {
  const std::vector<int> channels = ChannelRange(first, last);
  for (int channel : channels) tags_[static_cast<size_t>(channel)] = tag;
  // Returns how many channels were tagged after clipping; with 8 channels, (6, 20) gives 2.
  return static_cast<int>(channels.size());
}

bool CSoundPlugin::GroupChannel(int channel, int tag) {
  return ForChannels(Channels(channel), [this, tag](int c) { tags_[static_cast<size_t>(c)] = tag; });
}

bool CSoundPlugin::UngroupChannel(int channel) { return GroupChannel(channel, -1); }
int CSoundPlugin::GetGroupSize(int tag) { return static_cast<int>(GroupMembers(tag).size()); }

bool CSoundPlugin::HaltGroup(int tag) { return ForChannels(GroupMembers(tag), Mix_HaltChannel); }
bool CSoundPlugin::PauseGroup(int tag) { return ForChannels(GroupMembers(tag), Mix_Pause); }
bool CSoundPlugin::ResumeGroup(int tag) { return ForChannels(GroupMembers(tag), Mix_Resume); }

bool CSoundPlugin::FadeOutGroup(int tag, int milliseconds) {
  return ForChannels(GroupMembers(tag), [milliseconds](int c) { Mix_FadeOutChannel(c, milliseconds); });
}

bool CSoundPlugin::SetGroupVolume(int tag, int percent) {
  return ForChannels(GroupMembers(tag), [percent](int c) { Mix_Volume(c, ToMixVolume(percent)); });
}

bool CSoundPlugin::SetGroupPanning(int tag, int panning) {
  return ForChannels(GroupMembers(tag), [panning](int c) {
    // Panning 50 gives a left level of 50 percent (pan level 127) and a right of 100 (255).
    // Panning -100 gives 255 on the left and 0 on the right.
    Mix_SetPanning(c, ToPanLevel(LeftLevelFor(panning)), ToPanLevel(RightLevelFor(panning)));
  });
}

}  // namespace corvane
