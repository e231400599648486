#pragma once
// The play state's sixteen sound channels: a new sound takes a free channel,
// or the first channel playing something of lower priority, or one of equal
// priority; otherwise it is not played.
#include <array>
#include <cstdint>
#include <string>

namespace corvane {
class ISoundPlugin;
class SoundHandle;
}  // namespace corvane

namespace stackraid {

class SoundChannels {
 public:
  static constexpr int Count = 16;

  // Starts the sound (null sounds are passed on as they are: the plug-in
  // ignores them) and records its priority; the channel used, or -1.
  int Play(corvane::ISoundPlugin& plugin, corvane::SoundHandle* sound, uint32_t priority);
  void Reset() { priorities_.fill(0); }
  uint32_t PriorityOf(int channel) const { return priorities_[static_cast<size_t>(channel)]; }

 private:
  std::array<uint32_t, Count> priorities_{};
};

}  // namespace stackraid
