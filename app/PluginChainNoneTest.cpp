// No renderer library in the program directory.
#include "app/PluginChainTest.h"
#include "app/RendererLibraries.h"
#include "tests/support/ViewerListener.h"

namespace corvane::test {
namespace {

// This scenario's directory holds no renderer library.
class PluginChainNoRendererTest : public PluginChainTest {};

// Create stops after the two renderer attempts. Sound, music and input stay null rather than
// becoming the silent objects that scenarios with a renderer end with.
TEST_F(PluginChainNoRendererTest, WithoutRendererCreateFailsAndLoadsNothingElse) {
  ViewerListener viewer;
  EXPECT_FALSE(Create());
  // Every library tried is named, with why it could not be used.
  EXPECT_TRUE(viewer.WaitForLine("[Error]No Render Device: tried render_gl.so (", 5));
  // This piece belongs to the same error line the first wait matched, so no time is given for it
  // to arrive.
  EXPECT_TRUE(viewer.WaitForLine("), render_soft.so (", 0));
  EXPECT_EQ(app.GetRenderer(), nullptr);
  EXPECT_EQ(RegisteredService("Renderer"), nullptr);
  EXPECT_FALSE(app.IsAccelerated());
  // Without a renderer the program does not start: no other library is tried.
  EXPECT_EQ(app.Attempts(), RendererFallBackAttempts);
  EXPECT_EQ(app.GetSound(), nullptr);
  EXPECT_EQ(app.GetMusic(), nullptr);
  EXPECT_EQ(app.GetInput(), nullptr);
}

TEST_F(PluginChainNoRendererTest, SwitchingToAMissingRendererAnnouncesTheSwitchAndLeavesNoRenderer) {
  // The Windows name maps to render_gl.so, which is absent. The attempt is still logged and
  // RendererSwitched is dispatched, although the result is null.
  EXPECT_EQ(app.SwitchRenderer("render_d3d8.dll"), nullptr);
  EXPECT_EQ(app.Attempts(), std::vector<std::string>{"SwitchRenderer render_d3d8.dll"});
  EXPECT_EQ(CommandTypes(), std::vector<int>{command_type::RendererSwitched});
  EXPECT_EQ(RegisteredService("Renderer"), nullptr);
}

// Null means off. Sound registers SilentSound's service object, while music registers SilentMusic
// itself.
TEST_F(PluginChainNoRendererTest, SwitchingSoundOrMusicOffInstallsTheSilentObjects) {
  EXPECT_EQ(app.SwitchSound(nullptr), &SilentSound());
  EXPECT_EQ(CommandTypes(), std::vector<int>{command_type::SoundSwitched});
  EXPECT_EQ(app.SwitchMusic(nullptr), &SilentMusic());
  EXPECT_EQ(CommandTypes(), (std::vector<int>{command_type::SoundSwitched, command_type::MusicSwitched}));
  EXPECT_EQ(RegisteredService("Sound"), SilentSound().GetService());
  EXPECT_EQ(RegisteredService("Music"), &SilentMusic());
}

// Only the first and last command types are checked, so other commands may come between them.
TEST_F(PluginChainNoRendererTest, MissingSoundAndMusicLibrariesGiveTheSilentObjects) {
  EXPECT_EQ(app.SwitchSound("sound_plugin.so"), &SilentSound());
  EXPECT_EQ(app.SwitchMusic("music_plugin.dll"), &SilentMusic());
  ExpectSilentAudioAndNoInput(app);
  const std::vector<int> types = CommandTypes();
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.front(), command_type::SoundSwitched);
  EXPECT_EQ(types.back(), command_type::MusicSwitched);
}

// Input has no silent object and dispatches no command. The switch to nullptr is missing from
// Attempts because Attempts drops console lines ending in " (null)".
TEST_F(PluginChainNoRendererTest, MissingInputLibraryLeavesNoInputAndAnnouncesNothing) {
  EXPECT_EQ(app.SwitchInput("input_plugin.so"), nullptr);
  EXPECT_EQ(app.SwitchInput(nullptr), nullptr);
  EXPECT_EQ(app.Attempts(), std::vector<std::string>{"SwitchInput input_plugin.so"});
  EXPECT_TRUE(CommandTypes().empty());
  EXPECT_EQ(RegisteredService("Input"), nullptr);
}

// Only the two Windows renderer names, in any letter case, are mapped; a path, a missing extension
// or an unknown name passes through unchanged. For example, "RENDER_D3D8.DLL" becomes
// "render_gl.so", but "plugins\\render_d3d8.dll" stays as it is.
TEST(PluginChainRendererNamesTest, MapsTheOriginalRendererNamesToThisPlatformsAndPassesOthersThrough) {
  const std::pair<const char*, std::string> cases[] = {
      {"render_d3d8.dll", "render_gl.so"},   {"RENDER_D3D8.DLL", "render_gl.so"},
      {"render_ddraw.dll", "render_soft.so"}, {"RENDER_DDRAW.DLL", "render_soft.so"},
      {"render_soft.so", "render_soft.so"},   {"plugins\\render_d3d8.dll", "plugins\\render_d3d8.dll"},
      {"render_d3d8", "render_d3d8"},         {"mine.dll", "mine.dll"},
  };
  // Streaming `file` names the failing case in the assertion message.
  for (const auto& [file, library] : cases) EXPECT_EQ(RendererLibraryFor(file), library) << file;
}

}  // namespace
}  // namespace corvane::test
