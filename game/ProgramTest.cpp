// The real program, started headless.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ViewerListener.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program and returns its exit status (-1 when it did not exit).
int RunProgram(const std::string& program) {
  std::vector<char> path(program.begin(), program.end());
  path.push_back('\0');
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.data(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A program directory of its own under `directory`: the program, its
// configuration and the named plug-ins.
fs::path CopyProgram(const fs::path& directory, std::initializer_list<const char*> plugins) {
  fs::create_directory(directory);
  const fs::path built = fs::path(STACKRAID_PROGRAM).parent_path();
  for (const char* file : {"stackraid", "corvane.cfg"}) fs::copy_file(built / file, directory / file);
  for (const char* file : plugins) fs::copy_file(built / file, directory / file);
  return directory;
}

// Runs the program with a key script, a fixed frame time and seed.
int RunScripted(const std::string& program, const char* script) {
  setenv("STACKRAID_FRAME_TIME", "0.02", 1);
  setenv("STACKRAID_SEED", "1", 1);
  setenv("STACKRAID_SCRIPT", script, 1);
  const int status = RunProgram(program);
  for (const char* name : {"STACKRAID_FRAME_TIME", "STACKRAID_SEED", "STACKRAID_SCRIPT"}) unsetenv(name);
  return status;
}

// A 640 x 480 24-bit screenshot's pixels of a colour in rows top to bottom
// - 1 (rows are stored bottom-up as blue, green, red).
int CountColourInRows(const std::vector<uint8_t>& shot, uint32_t rgb, int top, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    const uint8_t* row = shot.data() + 18 + (479 - y) * 640 * 3;
    for (int x = 0; x < 640; ++x)
      count += row[3 * x] == (rgb & 0xFF) && row[3 * x + 1] == ((rgb >> 8) & 0xFF) && row[3 * x + 2] == (rgb >> 16);
  }
  return count;
}

std::vector<uint8_t> ReadScreenshot(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return bytes.size() == 18u + 640 * 480 * 3 && bytes[16] == 24 ? bytes : std::vector<uint8_t>{};
}

constexpr uint32_t ConsoleText = 0xFF00FF;

// With no renderer library beside it the program opens its window, reads
// its configuration, loads the sound plug-in it names, says "No Render
// Device" and ends with exit code 0.
TEST(ProgramTest, EndsInOrderWithoutARenderer) {
  corvane::test::ViewerListener viewer;  // child processes inherit its socket path
  ASSERT_TRUE(viewer.IsListening());
  // A program directory of its own: the program, its configuration and its
  // sound and music plug-ins, but no renderer.
  const fs::path directory =
      CopyProgram(fs::path(viewer.Directory()) / "program", {"sound_plugin.so", "music_plugin.so"});

  EXPECT_EQ(RunProgram((directory / "stackraid").string()), 0);
  EXPECT_TRUE(viewer.WaitForLine("No Render Device\n", 5));
  EXPECT_TRUE(viewer.WaitForLine("SoundPlugin::Init 16 channels", 1));
  fs::remove_all(directory);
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

// Alt+Left unloads the renderer; the console command brings it back, and
// the screenshot taken then shows the command among the console's lines.
TEST(ProgramTest, RendererUnloadedAndLoadedAgainFromTheConsole) {
  corvane::test::ViewerListener viewer;
  const fs::path directory = CopyProgram(fs::path(viewer.Directory()) / "program",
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
