// The sound and music objects installed when no library can be used: every
// operation does nothing and gives the answer that lets the caller go on as if
// sound were playing.
#include "app/SilentPlugins.h"

namespace corvane {

namespace {

class CSilentMusic final : public IMusicPlugin {
 public:
  bool Init(IEnvironment*, platform::Window*) override { return true; }
  bool Release() override { return true; }
  bool Play() override { return true; }
  bool SetVolume(int) override { return true; }
  bool PlayFile(const char*) override { return false; }
  bool PlayAsset(const char*) override { return false; }
  bool SetLooping(bool) override { return true; }
  void Stop() override {}
  bool Pause() override { return true; }
  bool Resume() override { return true; }
  bool Rewind() override { return true; }
  const char* GetNoDeviceReason() override { return nullptr; }
};

}  // namespace

ISoundPlugin& SilentSound() {
  static CSilentSound sound;
  return sound;
}

IMusicPlugin& SilentMusic() {
  static CSilentMusic music;
  return music;
}

}  // namespace corvane
