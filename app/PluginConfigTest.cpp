// Reading corvane.cfg: window mode and picture scaling, and the sound and
// music libraries it names (none of which exists here, so the silent
// objects stand in).
#include "app/PluginChainTest.h"

namespace corvane::test {
namespace {

class PluginChainConfigTest : public PluginChainTest {};

struct ConfigCase {
  const char* label;  // names the case in the test's name
  const char* text;
  bool windowed;
  std::vector<std::string> attempts;  // the switches the configuration asks for
  platform::PictureScaling scaling = platform::PictureScaling::Sharp;
};

// Test names show the label instead of the case's bytes.
void PrintTo(const ConfigCase& config, std::ostream* out) { *out << config.label; }

class PluginChainReadConfigurationTest : public PluginChainTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(PluginChainReadConfigurationTest, SetsTheWindowModeAndSwitchesToTheNamedLibraries) {
  const ConfigCase& config = GetParam();
  ConfigFile file(config.text);
  app.ReadConfiguration(file.Path());
  EXPECT_EQ(app.IsWindowed(), config.windowed);
  EXPECT_EQ(app.Attempts(), config.attempts);
  EXPECT_EQ(app.GetPictureScaling(), config.scaling);
}

const std::vector<std::string> NoSwitch;

INSTANTIATE_TEST_SUITE_P(
    Cases, PluginChainReadConfigurationTest,
    ::testing::Values(
        ConfigCase{"RendererWithoutWindowedIsFullScreen", "<CorvaneConfig><2dRenderer/></CorvaneConfig>", false,
                   NoSwitch},
        ConfigCase{"WindowedYes", "<CorvaneConfig><2dRenderer Windowed=\"Yes\"/></CorvaneConfig>", true, NoSwitch},
        ConfigCase{"WindowedLowerCaseYesIsFullScreen", "<CorvaneConfig><2dRenderer Windowed=\"yes\"/></CorvaneConfig>",
                   false, NoSwitch},
        ConfigCase{"WindowedNo", "<CorvaneConfig><2dRenderer Windowed=\"No\"/></CorvaneConfig>", false, NoSwitch},
        ConfigCase{"ScaleSmooth", "<CorvaneConfig><2dRenderer Windowed=\"Yes\" Scale=\"Smooth\"/></CorvaneConfig>",
                   true, NoSwitch, platform::PictureScaling::Smooth},
        ConfigCase{"ScaleInAnyCase", "<CorvaneConfig><2dRenderer Scale=\"smooth\"/></CorvaneConfig>", false,
                   NoSwitch, platform::PictureScaling::Smooth},
        ConfigCase{"ScaleSharp", "<CorvaneConfig><2dRenderer Windowed=\"Yes\" Scale=\"Sharp\"/></CorvaneConfig>",
                   true, NoSwitch},
        ConfigCase{"ScaleUnknownIsSharp", "<CorvaneConfig><2dRenderer Scale=\"Blurry\"/></CorvaneConfig>", false,
                   NoSwitch},
        // A comment, as the shipped configuration has, is passed over.
        ConfigCase{"Commented",
                   "<CorvaneConfig><!-- Scale: Sharp or Smooth --><2dRenderer Windowed=\"Yes\" Scale=\"Smooth\"/>"
                   "</CorvaneConfig>",
                   true, NoSwitch, platform::PictureScaling::Smooth},
        ConfigCase{"EmptyRoot", "<CorvaneConfig/>", true, NoSwitch},
        // The root may sit anywhere; what lies outside it does not count.
        ConfigCase{"NestedRoot", "<Settings><Game><CorvaneConfig><2dRenderer/></CorvaneConfig></Game></Settings>",
                   false, NoSwitch},
        ConfigCase{"ElementsOutsideTheRoot", "<Settings><2dRenderer/><Sound>a.dll</Sound><CorvaneConfig/></Settings>",
                   true, NoSwitch},
        ConfigCase{"NoRoot", "<Settings><2dRenderer/></Settings>", true, NoSwitch},
        ConfigCase{"Malformed", "<CorvaneConfig><2dRenderer/></Wrong>", true, NoSwitch},
        ConfigCase{"SoundExtensionBecomesDll", "<CorvaneConfig><Sound>mysound.xyz</Sound></CorvaneConfig>", true,
                   {"SwitchSound mysound.dll"}},
        ConfigCase{"SoundWithoutExtensionGetsDll", "<CorvaneConfig><Sound>mysound</Sound></CorvaneConfig>", true,
                   {"SwitchSound mysound.dll"}},
        ConfigCase{"MusicExtensionBecomesDll", "<CorvaneConfig><Music>tunes.ogg</Music></CorvaneConfig>", true,
                   {"SwitchMusic tunes.dll"}},
        // Sound comes before music whatever the order in the file.
        ConfigCase{"SoundBeforeMusic",
                   "<CorvaneConfig><Music>m.so</Music><2dRenderer Windowed=\"Yes\"/><Sound>s.so</Sound>"
                   "</CorvaneConfig>",
                   true,
                   {"SwitchSound s.dll", "SwitchMusic m.dll"}}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.label); });

TEST_F(PluginChainConfigTest, WithoutConfigurationNothingChanges) {
  app.ReadConfiguration("/nonexistent-corvane-dir/corvane.cfg");
  EXPECT_TRUE(app.IsWindowed());
  EXPECT_TRUE(app.Attempts().empty());
  EXPECT_EQ(app.GetSound(), nullptr);
  EXPECT_EQ(app.GetMusic(), nullptr);
  EXPECT_TRUE(CommandTypes().empty());
}

TEST_F(PluginChainConfigTest, ScalingReachesTheOpenWindow) {
  Create();  // no renderer in this directory: Create fails, the window stays
  platform::Window* window = app.GetWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(platform::GetPictureScaling(window), platform::PictureScaling::Sharp);
  ConfigFile file("<CorvaneConfig><2dRenderer Windowed=\"Yes\" Scale=\"Smooth\"/></CorvaneConfig>");
  app.ReadConfiguration(file.Path());
  EXPECT_EQ(platform::GetPictureScaling(window), platform::PictureScaling::Smooth);
}

TEST_F(PluginChainConfigTest, ConfiguredLibrariesThatCannotBeLoadedLeaveTheSilentObjects) {
  ConfigFile file("<CorvaneConfig><Sound>mysound.xyz</Sound><Music>mymusic.xyz</Music></CorvaneConfig>");
  app.ReadConfiguration(file.Path());
  ExpectSilentAudioAndNoInput(app);
}

}  // namespace
}  // namespace corvane::test
