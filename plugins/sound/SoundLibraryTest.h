#pragma once
// For the sound library's tests: the library loaded from the program
// directory, started with an asset project of test sounds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/SoundInterface.h"
#include "base/ServiceRegistry.h"
#include "plugins/mixer/AudioTestSupport.h"

namespace corvane::test {

class SoundLibraryTest : public ::testing::Test {
 protected:
  // Loads the Sound assets, (name, file) pairs as AudioFiles::LoadSounds
  // takes them, and starts the library on that many channels.
  void Start(const std::vector<std::pair<std::string, std::string>>& sounds, int channels) {
    ASSERT_NE(plugin.object, nullptr) << platform::LibraryError();
    ASSERT_TRUE(files.LoadSounds(assets, sounds));
    environment.SetService("AssetLoader", &assets);
    ASSERT_TRUE(sound().Init(&environment, nullptr, channels));
  }
  void TearDown() override {
    if (plugin.object) sound().Release();
    environment.RemoveService("AssetLoader");
    assets.ReleaseAll();
  }

  ISoundPlugin& sound() { return *plugin.object; }
  SoundHandle* Attached(const std::string& name) {
    return static_cast<SoundHandle*>(assets.GetAttached(asset_type::Sound, name));
  }

  AudioFiles files;
  CAssetManager assets;
  ServiceRegistry environment;
  LoadedPlugin<ISoundPlugin> plugin{"sound_plugin.so"};
};

}  // namespace corvane::test
