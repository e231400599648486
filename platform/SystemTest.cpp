#include <gtest/gtest.h>

#include "platform/System.h"

namespace platform {
namespace {

TEST(SystemTest, ClockNeverGoesBack) {
  double before = MonotonicSeconds();
  uint32_t ticksBefore = TickCount();
  double after = MonotonicSeconds();
  uint32_t ticksAfter = TickCount();
  EXPECT_GE(after, before);
  EXPECT_LT(static_cast<uint32_t>(ticksAfter - ticksBefore), 60000u);  // no wild jumps either
}

TEST(SystemTest, ProgramPathNamesThisTestProgram) {
  const std::string& path = ProgramPath();
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "platform_system_tests");
  const std::string& directory = ProgramDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), '/');
  EXPECT_EQ(path.rfind(directory, 0), 0u);
  EXPECT_EQ(directory + "platform_system_tests", path);
}

TEST(SystemTest, ClassicColourTable) {
  EXPECT_EQ(SystemColor(5), 0xFFFFFFFFu);   // window
  EXPECT_EQ(SystemColor(8), 0xFF000000u);   // window text
  EXPECT_EQ(SystemColor(15), 0xFFD4D0C8u);  // button face
  EXPECT_EQ(SystemColor(16), 0xFF808080u);  // button shadow
  EXPECT_EQ(SystemColor(30), 0xFFD4D0C8u);  // menu bar
  EXPECT_EQ(SystemColor(25), 0u);
  EXPECT_EQ(SystemColor(-1), 0u);
  EXPECT_EQ(SystemColor(31), 0u);
}

TEST(SystemTest, MessageBoxNeedsADisplay) {
  // Tests run with the offscreen driver: no box may wait for a click.
  EXPECT_FALSE(ShowMessageBox("Stackraid", "Fehler beim Laden"));
}

}  // namespace
}  // namespace platform
