// The sound handles of the asset project: every Sound asset whose "File"
// loads gets one when the library starts, and loses it when the library is
// released.
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "assets/AssetManager.h"
#include "base/Environment.h"
#include "base/Log.h"
#include "plugins/mixer/MixerDevice.h"
#include "plugins/sound/SoundPlugin.h"
#include "text/XMLElement.h"

namespace corvane {

// Each handle owns its chunk, so erasing a handle from sounds_ also frees the loaded sound;
// DetachSounds relies on this when it clears the list.
ChunkHandle::~ChunkHandle() { Mix_FreeChunk(chunk); }

// assets_ is kept so DetachSounds can find the same table later. Without an AssetLoader the
// library still starts, but it loads no sounds.
void CSoundPlugin::AttachSounds(IEnvironment* environment) {
  IService* service = environment ? environment->GetService("AssetLoader") : nullptr;
  assets_ = static_cast<CAssetManager*>(service);
  if (!assets_) {
    LogWarning("SoundPlugin::Init no AssetLoader, no sounds");
    return;
  }
  AssetTable* table = assets_->GetAssets(asset_type::Sound);
  if (!table) return;
  for (auto& [name, entry] : *table) {
    // Entries that already carry an attachment are left alone, so one asset never gets a second
    // handle.
    if (entry.attachment || !entry.description) continue;
    const std::string file = entry.description->GetAttribute("File");
    const std::string path = DataFilePath(file);
    // An empty File is refused at once, without looking at the disk. Either the refusal or
    // SDL_mixer's error goes into the warning, and that asset stays unattached.
    const std::string refused = file.empty() ? "no File" : RefusedAudioFile(path);
    Mix_Chunk* chunk = refused.empty() ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (!chunk) {
      LogWarning("SoundPlugin::Init sound %s: cannot load \"%s\": %s", name.c_str(), file.c_str(),
                 refused.empty() ? Mix_GetError() : refused.c_str());
      continue;
    }
    // sounds_ owns the handle, while the asset entry holds only a raw pointer to it, which stays
    // valid until DetachSounds.
    sounds_.push_back(std::make_unique<ChunkHandle>(chunk));
    entry.attachment = sounds_.back().get();
  }
}

void CSoundPlugin::DetachSounds() {
  AssetTable* table = assets_ ? assets_->GetAssets(asset_type::Sound) : nullptr;
  if (table) {
    for (auto& named : *table) {
      AssetEntry& entry = named.second;
      // Only attachments that point at one of this library's handles are cleared; others stay.
      // This has to happen before sounds_.clear(), or the entries would point at freed handles.
      const bool ours = std::any_of(sounds_.begin(), sounds_.end(),
                                    [&entry](const auto& sound) { return sound.get() == entry.attachment; });
      if (ours) entry.attachment = nullptr;
    }
  }
  sounds_.clear();
  assets_ = nullptr;
}

// A handle that is not in sounds_, such as one already detached, gives null, so a stale pointer is
// never dereferenced.
Mix_Chunk* CSoundPlugin::ChunkOf(SoundHandle* sound) const {
  for (const auto& own : sounds_) {
    if (own.get() == sound) return own->chunk;
  }
  return nullptr;
}

// A null chunk gives null at once. Handles never hold one, because only chunks that loaded are
// pushed.
SoundHandle* CSoundPlugin::HandleOf(const Mix_Chunk* chunk) const {
  for (const auto& own : sounds_) {
    if (chunk && own->chunk == chunk) return own.get();
  }
  return nullptr;
}

}  // namespace corvane
