#include <gtest/gtest.h>

#include "app/PluginInterfaces.h"
#include "base/ServiceRegistry.h"
#include "plugins/mixer/AudioTestSupport.h"
#include "tests/support/ScopedVariable.h"

namespace corvane {
namespace {

// Both library names hold the same player.
class MusicPluginTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_NE(plugin.object, nullptr) << platform::LibraryError();
    environment.SetService("AssetLoader", &assets);
  }
  void TearDown() override {
    if (plugin.object) music().Release();
    environment.RemoveService("AssetLoader");
    assets.ReleaseAll();
  }
  IMusicPlugin& music() { return *plugin.object; }

  test::AudioFiles files;
  CAssetManager assets;
  ServiceRegistry environment;
  test::LoadedPlugin<IMusicPlugin> plugin{GetParam()};
};

TEST_P(MusicPluginTest, IsAMusicLibrary) { EXPECT_EQ(plugin.type, MusicInterfaceType); }

TEST_P(MusicPluginTest, StartsTheSoundAssetNamedMusic) {
  ASSERT_TRUE(files.LoadSounds(assets, {{"Music", files.Write("tune.wav", test::MakeWav(2000))}}));
  ASSERT_TRUE(music().Init(&environment, nullptr));
  // Only music that is loaded can be paused and rewound.
  EXPECT_TRUE(music().Pause());
  EXPECT_TRUE(music().Resume());
  EXPECT_TRUE(music().Rewind());
  EXPECT_TRUE(music().Release());
  EXPECT_FALSE(music().Pause());
}

TEST_P(MusicPluginTest, StaysSilentWithoutAMusicAsset) {
  ASSERT_TRUE(files.LoadSounds(assets, {{"Fire", files.Write("fire.wav", test::MakeWav(100))}}));
  ASSERT_TRUE(music().Init(&environment, nullptr));
  EXPECT_FALSE(music().Pause());
  EXPECT_FALSE(music().Play());
  EXPECT_FALSE(music().PlayAsset("Music"));
  EXPECT_FALSE(music().PlayFile("audio-fixture-none/none.wav"));

  EXPECT_TRUE(music().PlayAsset("Fire"));
  EXPECT_TRUE(music().Pause());
  EXPECT_TRUE(music().Release());
}

TEST_P(MusicPluginTest, StartsWithoutAnAssetLoader) {
  ServiceRegistry empty;
  ASSERT_TRUE(music().Init(&empty, nullptr));
  EXPECT_FALSE(music().Pause());
  EXPECT_TRUE(music().Release());
}

// An audio driver SDL does not know stands for a machine without a sound
// card: Init fails and says why in SDL's words. Once a device opens, no
// reason is left.
TEST_P(MusicPluginTest, InitSaysWhyThereIsNoDevice) {
  {
    test::ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(music().Init(&environment, nullptr));
    const char* reason = music().GetNoDeviceReason();
    ASSERT_NE(reason, nullptr);
    EXPECT_NE(std::string(reason).find("no-such-driver"), std::string::npos) << reason;
    EXPECT_FALSE(music().SetVolume(50));
  }
  ASSERT_TRUE(music().Init(&environment, nullptr));
  EXPECT_EQ(music().GetNoDeviceReason(), nullptr);
  EXPECT_TRUE(music().Release());
}

INSTANTIATE_TEST_SUITE_P(Libraries, MusicPluginTest, ::testing::Values("music_plugin.so", "ogg_music_plugin.so"));

}  // namespace
}  // namespace corvane
