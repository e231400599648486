// The real program, started headless, ended from outside: Ctrl+C and
// SIGTERM close it like its window's close button, through the orderly
// shutdown, with exit code 0.
#include <signal.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

TEST(ProgramEndingTest, SignalsEndThroughTheShutdown) {
  for (int signal : {SIGINT, SIGTERM}) {
    corvane::test::ViewerListener viewer;
    ASSERT_TRUE(viewer.IsListening());
    const fs::path directory = PlayingDirectory(STACKRAID_PROGRAM, viewer);
    // The menu waits for keys that never come until the signal arrives.
    const Launch launch{directory, {}, {}, SignalAfter{"keyboard and mouse ready", signal}};
    EXPECT_EQ(RunProgram((directory / "stackraid").string(), launch, &viewer), 0) << signal;
    fs::remove_all(directory);
  }
}

}  // namespace
