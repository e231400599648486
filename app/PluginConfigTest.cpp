// Reading corvane.cfg: window mode and picture scaling, the frame cap, and
// the sound and music libraries it names. Where those cannot be used (none
// lies in this test's directory, and the real ones find no audio device) the
// silent objects stand in.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "app/PluginChainTest.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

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

// FrameCap: the display's rate, no cap, or a number of frames a second;
// anything else is said and the display's rate kept.
TEST_F(PluginChainConfigTest, FrameCapIsReadFromTheConfiguration) {
  struct Case {
    const char* text;
    int cap;
    bool warned;
  };
  for (const Case& c : {Case{"display", CTesselApp2d::FrameCapDisplay, false}, Case{" off ", 0, false},
                        Case{"OFF", 0, false}, Case{"30", 30, false}, Case{"0", CTesselApp2d::FrameCapDisplay, true},
                        Case{"fast", CTesselApp2d::FrameCapDisplay, true},
                        Case{"99999999999", CTesselApp2d::FrameCapDisplay, true}}) {
    ViewerListener viewer;
    const std::string text = std::string("<CorvaneConfig><FrameCap>") + c.text + "</FrameCap></CorvaneConfig>";
    ConfigFile file(text.c_str());
    app.ReadConfiguration(file.Path());
    EXPECT_EQ(app.GetFrameCap(), c.cap) << c.text;
    EXPECT_EQ(viewer.WaitForLine("FrameCap", 0), c.warned) << c.text;
  }
}

TEST_F(PluginChainConfigTest, WithoutConfigurationNothingChanges) {
  app.ReadConfiguration("/nonexistent-corvane-dir/corvane.cfg");
  EXPECT_TRUE(app.IsWindowed());
  EXPECT_TRUE(app.Attempts().empty());
  EXPECT_EQ(app.GetSound(), nullptr);
  EXPECT_EQ(app.GetMusic(), nullptr);
  EXPECT_TRUE(CommandTypes().empty());
}

// A corvane.cfg that is no file (a fifo nobody writes to, a device) is not
// read: start-up does not wait for it, a warning names it, and the settings
// stay as they were.
TEST_F(PluginChainConfigTest, AConfigurationThatIsNoFileIsPassedOver) {
  TestDirectory dir;
  const std::string fifo = dir.PathOf("corvane.cfg");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    ViewerListener viewer;
    auto reading = std::async(std::launch::async, [&] { app.ReadConfiguration(path); });
    const bool finished = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished) close(open(path.c_str(), O_WRONLY));  // lets a reader waiting for a writer go
    reading.wait();
    EXPECT_TRUE(finished) << path;
    EXPECT_TRUE(viewer.WaitForLine("[Warning]corvane.cfg: " + path + " is no file", 2)) << path;
    EXPECT_TRUE(app.IsWindowed());
    EXPECT_TRUE(app.Attempts().empty());
  }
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

// The real sound and music libraries on a machine without a sound card (an
// audio driver SDL does not know): the sound library finds no device, one
// warning says sound is off, and no library is tried after it.
TEST_F(PluginChainConfigTest, WithoutAnAudioDeviceSoundIsOffAfterTheFirstLibrary) {
  const std::string sound = std::string(PLUGIN_DIRECTORY) + "sound_plugin.dll";
  const std::string music = std::string(PLUGIN_DIRECTORY) + "music_plugin.dll";
  ConfigFile file(("<CorvaneConfig><Sound>" + sound + "</Sound><Music>" + music + "</Music></CorvaneConfig>").c_str());
  ViewerListener viewer;
  ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
  app.ReadConfiguration(file.Path());
  ExpectSilentAudioAndNoInput(app);
  EXPECT_EQ(app.SwitchSound(sound.c_str()), &SilentSound());
  EXPECT_EQ(app.Attempts(), std::vector<std::string>{"SwitchSound " + sound});

  const std::vector<std::string>& lines = viewer.Received();
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_TRUE(lines[0].starts_with("[Warning]Sound is off: no audio device (")) << lines[0];
  EXPECT_NE(lines[0].find("no-such-driver"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace corvane::test
