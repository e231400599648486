// The real program, started headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

constexpr uint32_t ConsoleText = 0xFF00FF;

// With no usable renderer library beside it the program opens its window,
// reads its configuration, loads the sound plug-in it names, says "No
// Render Device" with the libraries it tried and fails with exit code 1:
// whether the libraries are missing or are files that are no libraries.
TEST(ProgramTest, FailsInOrderWithoutARenderer) {
  for (const bool brokenFiles : {false, true}) {
    SCOPED_TRACE(brokenFiles ? "renderer files that are no libraries" : "no renderer library");
    corvane::test::ViewerListener viewer;  // child processes inherit its socket path
    ASSERT_TRUE(viewer.IsListening());
    // A program directory of its own: the program, its configuration and its
    // sound and music plug-ins, but no renderer.
    const fs::path directory = CopyProgram(STACKRAID_PROGRAM, fs::path(viewer.Directory()) / "program",
                                           {"sound_plugin.so", "music_plugin.so"});
    if (brokenFiles) {
      for (const char* library : {"render_gl.so", "render_soft.so"}) std::ofstream(directory / library) << "no library";
    }

    const fs::path errors = fs::path(viewer.Directory()) / "errors.txt";
    EXPECT_EQ(RunProgram((directory / "stackraid").string(), Launch{{}, {}, errors, {}}), 1);
    EXPECT_TRUE(viewer.WaitForLine("No Render Device: tried", 5));
    // Seen without a viewer too: on standard error, with the libraries tried.
    std::ifstream said(errors);
    const std::string text((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("error: No Render Device: tried render_gl.so ("), std::string::npos) << text;
    EXPECT_NE(text.find("), render_soft.so ("), std::string::npos) << text;
    EXPECT_TRUE(viewer.WaitForLine("SoundPlugin::Init 16 channels", 1));
    fs::remove_all(directory);
  }
}

// Without a sound card the program says once that sound is off, in SDL's
// words, and logs no error: once a library has found no device no other
// sound or music library is tried, though all three lie beside it.
TEST(ProgramTest, WithoutAnAudioDeviceOneWarningSaysSoundIsOff) {
  corvane::test::ViewerListener viewer;
  const fs::path directory =
      CopyProgram(STACKRAID_PROGRAM, fs::path(viewer.Directory()) / "program",
                  {"render_soft.so", "input_plugin.so", "sound_plugin.so", "music_plugin.so", "ogg_music_plugin.so"});
  {
    corvane::test::ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_EQ(RunScripted((directory / "stackraid").string(), "5 quit", fs::path{}, &viewer), 0);
  }
  std::vector<std::string> warnings, errors;
  for (const std::string& line : viewer.Received()) {
    if (line.starts_with("[Warning]")) warnings.push_back(line);
    if (line.starts_with("[Error]")) errors.push_back(line);
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
  ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
  EXPECT_TRUE(warnings[0].starts_with("[Warning]Sound is off: no audio device (")) << warnings[0];
  EXPECT_NE(warnings[0].find("no-such-driver"), std::string::npos) << warnings[0];
  fs::remove_all(directory);
}

// Where no display is reachable SDL would fall back to drawing offscreen,
// unseen: unless SDL_VIDEODRIVER asks for a driver, the program says so and
// fails instead.
TEST(ProgramTest, RefusesToRunWithoutADisplayToShowItOn) {
  const fs::path errors = fs::path(::testing::TempDir()) / "stackraid-errors.txt";
  // Were the window made after all, the script would end the run with 0.
  const int status = RunScripted(STACKRAID_PROGRAM, "20 quit",
                                 Launch{{}, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}, errors, {}});
  std::ifstream file(errors);
  const std::string said((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("stackraid: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). "
                      "Set SDL_VIDEODRIVER to choose a video driver"),
            std::string::npos)
      << said;
  fs::remove(errors);
}

// With the software renderer a key script opens the console, takes a
// screenshot and quits: the screenshot shows the console's lines in their
// colour at the bottom of the screen.
TEST(ProgramTest, ScriptedRunDrawsTheConsoleIntoAScreenshot) {
  // A screenshot of an earlier run is kept: numbering continues after it.
  const fs::path directory = fs::path(STACKRAID_PROGRAM).parent_path();
  const fs::path earlier = directory / "shot1.tga";
  const fs::path shot = directory / "shot2.tga";
  fs::remove(shot);
  std::ofstream(earlier) << "earlier";
  EXPECT_EQ(RunScripted(STACKRAID_PROGRAM, "5 press F11; 20 press F3; 30 quit"), 0);

  const std::vector<uint8_t> bytes = ReadScreenshot(shot);
  ASSERT_FALSE(bytes.empty()) << "no screenshot";
  EXPECT_GT(CountColourInRows(bytes, ConsoleText, 450, 464), 50);  // the newest line, 30 pixels above the bottom
  EXPECT_EQ(CountColourInRows(bytes, ConsoleText, 0, 370), 0);     // a handful of lines only: the top stays black
  EXPECT_EQ(fs::file_size(earlier), 7u);
  fs::remove(shot);
  fs::remove(earlier);
}

// Screenshots from earlier runs are read whatever their number's length:
// with shot999999999.tga and shot1000000000.tga there, two F3 presses write
// shot1000000001.tga and shot1000000002.tga and leave both alone.
TEST(ProgramTest, ScreenshotsFollowTheHighestNumberOfAnyLength) {
  corvane::test::ViewerListener viewer;
  const fs::path directory =
      CopyProgram(STACKRAID_PROGRAM, fs::path(viewer.Directory()) / "program", {"render_soft.so", "input_plugin.so"});
  const char* const earlier[] = {"shot999999999.tga", "shot1000000000.tga"};
  for (const char* name : earlier) std::ofstream(directory / name) << "earlier";
  EXPECT_EQ(RunScripted((directory / "stackraid").string(), "5 press F3; 10 press F3; 15 quit"), 0);
  for (const char* shot : {"shot1000000001.tga", "shot1000000002.tga"}) {
    EXPECT_FALSE(ReadScreenshot(directory / shot).empty()) << shot;
  }
  for (const char* name : earlier) EXPECT_EQ(fs::file_size(directory / name), 7u) << name;
  fs::remove_all(directory);
}

// An asset project whose section "Block.Tiny" names an image that is not
// there: the menu asks for that section for every block of its eagle in
// every frame, and the log says once that it is missing.
TEST(ProgramTest, AMissingSectionIsReportedOnce) {
  corvane::test::ViewerListener viewer;
  const fs::path program = PlayingDirectory(STACKRAID_PROGRAM, viewer);
  const fs::path content = ContentCopy(STACKRAID_CONTENT, viewer.Directory());
  const fs::path project = content / "Stackraid.assetproject";
  std::string text;
  {
    std::ifstream file(project);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  const std::string tiny = R"(Name="Block.Tiny" Image="Blocks")";
  ASSERT_NE(text.find(tiny), std::string::npos);
  text.replace(text.find(tiny), tiny.size(), R"(Name="Block.Tiny" Image="Gone")");
  std::ofstream(project) << text;

  EXPECT_EQ(RunScripted((program / "stackraid").string(), "60 quit", content, &viewer), 0);
  int missing = 0;
  for (const std::string& line : viewer.Received()) {
    missing += line.find("Section not found (Block.Tiny)") != std::string::npos;
  }
  EXPECT_EQ(missing, 1);
  EXPECT_TRUE(viewer.WaitForLine("ImageSection Asset, Image Gone not found", 0));
  fs::remove_all(program);
  fs::remove_all(content);
}

// Alt+Left unloads the renderer; the console command brings it back, and
// the screenshot taken then shows the command among the console's lines.
TEST(ProgramTest, RendererUnloadedAndLoadedAgainFromTheConsole) {
  corvane::test::ViewerListener viewer;
  const fs::path directory = CopyProgram(STACKRAID_PROGRAM, fs::path(viewer.Directory()) / "program",
                                         {"render_soft.so", "input_plugin.so", "sound_plugin.so", "music_plugin.so"});
  EXPECT_EQ(RunScripted((directory / "stackraid").string(),
                        "3 press F11; 5 down LeftAlt; 6 press Left; 8 up LeftAlt;"
                        "10 type SwitchRenderer render_soft.so; 12 press Enter; 20 press F3; 30 quit"),
            0);
  const std::vector<uint8_t> bytes = ReadScreenshot(directory / "shot1.tga");
  ASSERT_FALSE(bytes.empty()) << "no screenshot: the renderer did not come back";
  // The switches' lines push the console's text up: without them rows 340
  // to 369 stay black (as the run above shows), with them two lines of text
  // reach there.
  EXPECT_GT(CountColourInRows(bytes, ConsoleText, 340, 370), 200);
  EXPECT_EQ(CountColourInRows(bytes, ConsoleText, 0, 300), 0);
  fs::remove_all(directory);
}

}  // namespace
