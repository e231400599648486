/*
 * Tests CLogSwitches: switches that start off and are set per channel and target, viewer lines
 * passed on as given, and lines appended with CR LF to log.txt. A ViewerListener captures what
 * reaches the log viewer. The file test reads the file back in binary so the line endings are seen
 * as written.
 */
#include "app/LogSwitches.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/System.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

TEST(LogSwitches, SwitchesStartOffAndAreSetPerChannelAndTarget) {
  CLogSwitches switches;
  EXPECT_FALSE(switches.IsViewerOn("Render"));
  EXPECT_FALSE(switches.IsFileOn("Render"));

  switches.SetViewerSwitch("Render", true);
  switches.SetFileSwitch("Sound", true);
  EXPECT_TRUE(switches.IsViewerOn("Render"));
  EXPECT_FALSE(switches.IsFileOn("Render"));
  EXPECT_TRUE(switches.IsFileOn("Sound"));
  EXPECT_FALSE(switches.IsViewerOn("Sound"));
  EXPECT_FALSE(switches.IsViewerOn("render")) << "channel names are case-sensitive";

  switches.SetViewerSwitch("Render", false);
  EXPECT_FALSE(switches.IsViewerOn("Render"));
}

class LogChannelTest : public ::testing::Test {
 protected:
  test::ViewerListener viewer;
  CLogSwitches switches;
};

TEST_F(LogChannelTest, ViewerGetsTheTextUnchangedAsAnInformationLine) {
  switches.SetViewerSwitch("Renderer.Full", true);
  // The percent signs show that the text is passed on as it stands rather than used as a format.
  switches.LogChannel("Renderer.Full", "50% of %s done");
  EXPECT_EQ(viewer.Lines(), (Strings{"50% of %s done\n"}));
}

TEST_F(LogChannelTest, ChannelWithoutTheViewerSwitchSendsNothingThere) {
  switches.SetViewerSwitch("Other", true);
  switches.LogChannel("Quiet", "text");
  // A channel never switched on, and one differing only in case, both count as off.
  switches.LogChannel("other", "text");
  EXPECT_TRUE(viewer.Lines().empty());
}

// The file is log.txt beside the test program; this is the only test that
// touches it, so tests running in parallel never share it.
TEST_F(LogChannelTest, FileSwitchAppendsEachTextWithCrLfToLogTxt) {
  // The file is expected beside the test program, where MakeWritePath puts it when the program is
  // not installed.
  const std::string path = platform::ProgramDirectory() + "log.txt";
  auto contents = [&path] {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::string("(missing)");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  // Removing any earlier file makes the checks below start from nothing.
  std::remove(path.c_str());

  switches.SetViewerSwitch("ViewerOnly", true);
  switches.LogChannel("ViewerOnly", "seen");
  // A viewer-only channel must not even create the file.
  EXPECT_EQ(contents(), "(missing)");

  switches.SetFileSwitch("Sound", true);
  switches.LogChannel("Sound", "first");
  switches.LogChannel("Sound", "second %d");
  EXPECT_EQ(contents(), "first\r\nsecond %d\r\n");

  switches.SetViewerSwitch("Both", true);
  switches.SetFileSwitch("Both", true);
  switches.LogChannel("Both", "third");
  EXPECT_EQ(contents(), "first\r\nsecond %d\r\nthird\r\n");
  EXPECT_EQ(viewer.Lines(), (Strings{"seen\n", "third\n"}));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace corvane
