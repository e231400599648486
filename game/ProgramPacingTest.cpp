// The real program's frames are paced: a key script that ends the program
// at frame n cannot end it before n frames' time has passed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

// Seconds the program ran with the configuration's FrameCap element (none
// for an empty one) and a script that presses Esc in the menu at `frame`.
double SecondsToFrame(const std::string& frameCap, int frame) {
  corvane::test::ViewerListener viewer;
  const fs::path directory = PlayingDirectory(STACKRAID_PROGRAM, viewer);
  std::ofstream(directory / "corvane.cfg") << "<CorvaneConfig><2dRenderer Windowed=\"Yes\"/>" << frameCap
                                           << "</CorvaneConfig>";
  const std::string script = std::to_string(frame) + " press Escape";
  setenv("STACKRAID_SCRIPT", script.c_str(), 1);
  const auto start = std::chrono::steady_clock::now();
  const int status = RunProgram((directory / "stackraid").string(), Launch{STACKRAID_CONTENT, {}, {}, {}}, &viewer);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  unsetenv("STACKRAID_SCRIPT");
  fs::remove_all(directory);
  EXPECT_EQ(status, 0) << frameCap;
  return seconds;
}

// A slow machine only makes the runs longer, so the lower bounds hold on any.
TEST(ProgramPacingTest, FramesComeNoFasterThanTheCap) {
  EXPECT_GE(SecondsToFrame("<FrameCap>20</FrameCap>", 20), 0.9);
  // Without a setting the display's rate caps it (60 when it does not say,
  // as offscreen does not; no display runs above 120).
  EXPECT_GE(SecondsToFrame("", 60), 0.45);
}

}  // namespace
