// The music library: one piece of music at a time through SDL_mixer's music
// stream. At start it plays the file of the Sound asset "Music", looped and
// quietly, when the asset project has one; otherwise it stays silent until
// told to play something.
#include <SDL_mixer.h>

#include <string>

#include "app/PluginInterfaces.h"
#include "assets/AssetManager.h"
#include "base/Environment.h"
#include "base/Log.h"
#include "base/PluginExports.h"
#include "plugins/mixer/MixerDevice.h"
#include "plugins/mixer/MixerUnits.h"
#include "text/XMLElement.h"

namespace corvane {

namespace {

constexpr const char* StartMusicAsset = "Music";
constexpr int DefaultVolume = 30;

class CMusicPlugin final : public IMusicPlugin {
 public:
  ~CMusicPlugin() override { Release(); }

  bool Init(IEnvironment* environment, platform::Window* window) override {
    (void)window;
    Release();
    noDevice_ = OpenMixer();
    if (!noDevice_.empty()) return false;
    open_ = true;
    environment_ = environment;
    loop_ = true;
    Mix_VolumeMusic(ToMixVolume(DefaultVolume));
    if (!AssetFile(StartMusicAsset).empty()) PlayAsset(StartMusicAsset);
    return true;
  }

  bool Release() override {
    if (!open_) return true;
    Unload();
    CloseMixer();
    open_ = false;
    environment_ = nullptr;
    return true;
  }

  bool Play() override { return music_ && Mix_PlayMusic(music_, loop_ ? -1 : 1) == 0; }

  bool SetVolume(int percent) override {
    if (open_) Mix_VolumeMusic(ToMixVolume(percent));
    return open_;
  }

  bool PlayFile(const char* file) override {
    if (!open_ || !file || !*file) return false;
    const std::string path = DataFilePath(file);
    const std::string refused = RefusedAudioFile(path);
    Mix_Music* music = refused.empty() ? Mix_LoadMUS(path.c_str()) : nullptr;
    if (!music) {
      LogWarning("MusicPlugin::PlayFile cannot load \"%s\": %s", file, refused.empty() ? Mix_GetError() : refused.c_str());
      return false;
    }
    Unload();
    music_ = music;
    return Play();
  }

  bool PlayAsset(const char* name) override {
    const std::string file = AssetFile(name ? name : "");
    return !file.empty() && PlayFile(file.c_str());
  }

  bool SetLooping(bool loop) override {
    loop_ = loop;
    return true;
  }

  void Stop() override {
    if (open_) Mix_HaltMusic();
  }

  bool Pause() override {
    if (music_) Mix_PauseMusic();
    return music_ != nullptr;
  }

  bool Resume() override {
    if (music_) Mix_ResumeMusic();
    return music_ != nullptr;
  }

  bool Rewind() override {
    if (music_) Mix_RewindMusic();
    return music_ != nullptr;
  }

  const char* GetNoDeviceReason() override { return noDevice_.empty() ? nullptr : noDevice_.c_str(); }

 private:
  // The "File" of the named Sound asset; empty when there is none.
  std::string AssetFile(const std::string& name) const {
    IService* service = environment_ ? environment_->GetService("AssetLoader") : nullptr;
    AssetTable* table = service ? static_cast<CAssetManager*>(service)->GetAssets(asset_type::Sound) : nullptr;
    if (!table) return {};
    const auto found = table->find(name);
    if (found == table->end() || !found->second.description) return {};
    return found->second.description->GetAttribute("File");
  }

  void Unload() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }

  bool open_ = false;
  std::string noDevice_;  // why the last Init could not open the device
  bool loop_ = true;
  IEnvironment* environment_ = nullptr;
  Mix_Music* music_ = nullptr;
};

// Built when the library is loaded, deleted when it is unloaded.
CMusicPlugin plugin;

}  // namespace

}  // namespace corvane

CORVANE_PLUGIN_EXPORTS(static_cast<corvane::IMusicPlugin*>(&corvane::plugin), corvane::MusicInterfaceType)
