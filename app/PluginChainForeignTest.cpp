// Libraries of the wrong kind under the names the application looks for:
// render_gl.so says it is a sound library, and sound_plugin.so,
// input_plugin.so, music_plugin.so and ogg_music_plugin.so are renderers.
// Only render_soft.so is what its name promises.
#include "app/PluginChainTest.h"

namespace corvane::test {
namespace {

class PluginChainWrongKindTest : public PluginChainTest {};

TEST_F(PluginChainWrongKindTest, LibrariesOfTheWrongKindAreRefusedAndUnloaded) {
  ASSERT_TRUE(Create());
  ASSERT_NE(app.GetRenderer(), nullptr);
  EXPECT_EQ(app.GetRenderer(), LoadedRenderer("render_soft.so"));
  EXPECT_FALSE(app.IsAccelerated());
  ExpectSilentAudioAndNoInput(app);
  for (const char* file : {"render_gl.so", "sound_plugin.so", "input_plugin.so", "music_plugin.so",
                           "ogg_music_plugin.so"}) {
    EXPECT_FALSE(IsLoaded(file)) << file;
  }
  EXPECT_EQ(app.Attempts(), FullFallBackAttempts);  // each was tried
}

TEST_F(PluginChainWrongKindTest, SwitchingToALibraryOfTheWrongKindGivesTheFallBack) {
  EXPECT_EQ(app.SwitchRenderer("render_gl.so"), nullptr);
  EXPECT_EQ(app.SwitchSound("sound_plugin.so"), &SilentSound());
  EXPECT_EQ(app.SwitchMusic("music_plugin.so"), &SilentMusic());
  EXPECT_EQ(app.SwitchInput("input_plugin.so"), nullptr);
  EXPECT_EQ(RegisteredService("Renderer"), nullptr);
  ExpectSilentAudioAndNoInput(app);
}

}  // namespace
}  // namespace corvane::test
