// The same scripted game drawn by the GL renderer (the one the program
// prefers) and by the software renderer: the menu and, after Alt+Enter, a
// frame of the first wave with debris flying look the same. The game draws at 16 bits and
// colours every block; where GL rounds a colour product that the software
// truncates, a channel may land one 5-bit step (at most 9 in 8-bit terms)
// away, and nowhere more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

const char* const Script =
    "5 press F3;"                                         // shot1: the menu
    "10 press C;"                                         // the game
    "100 down LeftAlt; 101 press Enter; 103 up LeftAlt;"  // fullscreen
    "275 press F3;"                                       // shot2: the first wave
    "280 press Escape;"                                   // back to the menu
    "290 press Escape";

std::vector<std::vector<uint8_t>> Play(std::initializer_list<const char*> plugins, const char* name,
                                       ViewerListener& viewer) {
  const fs::path directory = CopyProgram(STACKRAID_PROGRAM, fs::path(viewer.Directory()) / name, plugins, true);
  EXPECT_EQ(RunScripted((directory / "stackraid").string(), Script, STACKRAID_CONTENT, &viewer), 0) << name;
  std::vector<std::vector<uint8_t>> shots;
  for (int n = 1; n <= 2; ++n) shots.push_back(ReadScreenshot(directory / ("shot" + std::to_string(n) + ".tga")));
  return shots;
}

// The largest difference of a channel between the two pictures.
int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int largest = 0;
  for (size_t at = 18; at < a.size(); ++at) largest = std::max(largest, std::abs(a[at] - b[at]));
  return largest;
}

TEST(RendererParityTest, TheGameLooksTheSameWithBothRenderers) {
  ViewerListener viewer;
  const auto accelerated =
      Play({"render_gl.so", "render_soft.so", "input_plugin.so", "sound_plugin.so", "music_plugin.so"}, "gl", viewer);
  EXPECT_FALSE(viewer.WaitForLine("No Render Device", 0));
  const auto software =
      Play({"render_soft.so", "input_plugin.so", "sound_plugin.so", "music_plugin.so"}, "soft", viewer);
  for (size_t shot = 0; shot < accelerated.size(); ++shot) {
    ASSERT_FALSE(accelerated[shot].empty()) << "GL shot " << shot + 1;
    ASSERT_FALSE(software[shot].empty()) << "software shot " << shot + 1;
    EXPECT_LE(LargestDifference(accelerated[shot], software[shot]), 9) << "shot " << shot + 1;
  }
}

}  // namespace
