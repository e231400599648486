#include "game/SoundChannels.h"

#include "app/SoundInterface.h"

namespace stackraid {

int SoundChannels::Play(corvane::ISoundPlugin& plugin, corvane::SoundHandle* sound, uint32_t priority) {
  int channel = plugin.FindFreeChannel();
  if (channel < 0) {
    for (int c = 0; c < Count && channel < 0; ++c) {
      if (priorities_[size_t(c)] < priority) channel = c;
    }
    for (int c = 0; c < Count && channel < 0; ++c) {
      if (priorities_[size_t(c)] == priority) channel = c;
    }
    if (channel < 0) return -1;
  }
  plugin.PlayOnChannel(sound, channel, 0, 100, 0, 0, 0);
  // A plug-in with more channels than are tracked here may hand out a free
  // one beyond them: it plays, unrecorded.
  if (channel < Count) priorities_[size_t(channel)] = priority;
  return channel;
}

}  // namespace stackraid
