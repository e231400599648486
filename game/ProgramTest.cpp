// The real program, started headless.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// With no renderer library beside it the program opens its window, reads
// its configuration, loads the sound plug-in it names, says "No Render
// Device" and ends with exit code 0.
TEST(ProgramTest, EndsInOrderWithoutARenderer) {
  corvane::test::ViewerListener viewer;  // child processes inherit its socket path
  ASSERT_TRUE(viewer.IsListening());
  // A program directory of its own: the program, its configuration and its
  // sound and music plug-ins, but no renderer.
  const fs::path directory = fs::path(viewer.Directory()) / "program";
  fs::create_directory(directory);
  const fs::path built = fs::path(STACKRAID_PROGRAM).parent_path();
  for (const char* file : {"stackraid", "corvane.cfg", "sound_plugin.so", "music_plugin.so"})
    fs::copy_file(built / file, directory / file);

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
  setenv("STACKRAID_FRAME_TIME", "0.02", 1);
  setenv("STACKRAID_SEED", "1", 1);
  setenv("STACKRAID_SCRIPT", "5 press F11; 20 press F3; 30 quit", 1);
  const int status = RunProgram(STACKRAID_PROGRAM);
  for (const char* name : {"STACKRAID_FRAME_TIME", "STACKRAID_SEED", "STACKRAID_SCRIPT"}) unsetenv(name);
  EXPECT_EQ(status, 0);

  std::ifstream file(shot, std::ios::binary);
  ASSERT_TRUE(file) << "no screenshot";
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 18u + 640 * 480 * 3);
  EXPECT_EQ(bytes[16], 24);  // bits per pixel
  // Rows are stored bottom-up as blue, green, red.
  auto magentaInRows = [&](int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      const uint8_t* row = bytes.data() + 18 + (479 - y) * 640 * 3;
      for (int x = 0; x < 640; ++x) count += row[3 * x] == 0xFF && row[3 * x + 1] == 0 && row[3 * x + 2] == 0xFF;
    }
    return count;
  };
  EXPECT_GT(magentaInRows(450, 464), 50);  // the newest line, 30 pixels above the bottom
  EXPECT_EQ(magentaInRows(0, 300), 0);     // a handful of lines only: the top stays black
  EXPECT_EQ(fs::file_size(earlier), 7u);
  fs::remove(shot);
  fs::remove(earlier);
}

}  // namespace
